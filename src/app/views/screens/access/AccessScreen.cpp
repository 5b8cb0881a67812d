/*
 * Asks for an access code and exchanges it for the user's record. Each show lays out the pooled
 * clips and slides them in; the native password field is created only once the slide has ended. A
 * tap on the button keeps the code in code_, stores its digest for signing and sends the request.
 * The reply either brings the field back for another try or stores the final signing value and the
 * user, then reports DATA_OK to the owner.
 */
#include "views/screens/access/AccessScreen.h"

#include "data/LocalDataManager.h"
#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/preloader/Preloader.h"

#include "runtime/crypto/Digest.h"
#include "runtime/display/TextField.h"
#include "runtime/text/TextCase.h"


namespace {

constexpr double kBackgroundTop = 0.14;    // of the screen height
constexpr double kButtonBelowTop = 160;    // design units under the background's top
// Measured from the background's top left corner, in design units; createCodeField multiplies them
// by the stage scale.
constexpr double kFieldLeft = 20, kFieldTop = 53, kFieldWidth = 540, kFieldHeight = 80;
constexpr double kFieldFontSize = 60;
constexpr std::uint32_t kFieldColour = 0x666666;

// Decides both which digest codeDigest takes and how onValidate sends the code.
bool mainEdition()
{
    return AppEdition::CODE_NAME() == AppEdition::TOLVANE;
}

// The value that signs requests while the code is being tried.
std::string codeDigest(const std::string& code)
{
    return mainEdition() ? rt::sha256Hex(code) : rt::sha1Hex(code);
}

// Written twice in a successful login: the digest of the code being tried, then the value settled
// by the reply. Each write replaces the one before.
void storeSigningValue(const std::string& value)
{
    LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, value);
}

}  // namespace

AccessScreen::AccessScreen(int bgClip, ComponentCallback callback)
    : Screen(bgClip), callback_(std::move(callback)), button_(ClipPooler::clip(FenrowClipPooler::VALIDE_ACCESS_BUTTON))
{
}

AccessScreen::~AccessScreen()
{
    disposeCodeField();
}

std::vector<ClipPtr> AccessScreen::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    if (button_)
        clips.push_back(button_);
    return clips;
}

// Must run before slideIn, which reads the offsetX set here. Widths are read after forceRender,
// once the new texts are drawn. On a stage 1000 wide and 1000 high at scale 0.5, a background 800
// wide gets offsetX 100 and y 140, and the button y 140 + 80 = 220.
void AccessScreen::layOut()
{
    const double scale = AppStage::scale();
    const double width = RIGHT();
    if (const auto& bg = background(); bg && bg->mc()) {
        bg->mc()->text("text1_txt")->setText(Label::label("access-txt1"));
        if (auto orText = bg->mc()->getChildByName("or_txt")) {
            if (auto field = std::dynamic_pointer_cast<rt::TextField>(orText))
                field->setText("");
            orText->setVisible(false);
        }
        bg->forceRender();
        bg->offsetX = (width - bg->width()) / 2;
        bg->setY(BOTTOM() * kBackgroundTop);
    }
    if (button_ && button_->mc()) {
        button_->mc()->text("text1_txt")->setText(rt::upperCase(Label::label("generic-button-valide")));
        button_->forceRender();
        button_->offsetX = (width - button_->width()) / 2;
        button_->setY((background() ? background()->y() : BOTTOM() * kBackgroundTop) + kButtonBelowTop * scale);
    }
}

void AccessScreen::show(const std::string& from)
{
    layOut();
    // Anything but "left" becomes "right", so an empty direction slides in too.
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void AccessScreen::hide(const std::string&)
{
    // The field is not one of parts(), so the slide would leave it standing in place.
    disposeCodeField();
    slideOut(DIRECTION_LEFT);
}

void AccessScreen::addTouchHandlers()
{
    listenToTaps({button_}, rt::bind(this, &AccessScreen::onValidate));
}

// The base was given no callback: this screen tells its owner only "data_ok".
void AccessScreen::showed()
{
    // The base starts the taps before the field exists; onValidate returns early when there is
    // none.
    Screen::showed();
    createCodeField();
}

void AccessScreen::createCodeField()
{
    const double scale = AppStage::scale();
    field_ = std::make_unique<rt::NativeTextField>();
    field_->setDisplayAsPassword(true);
    field_->setMaxChars(MAX_CODE_LENGTH);
    field_->setRestrict(CODE_CHARACTERS);
    field_->setColor(kFieldColour);
    field_->setFontFamily("Verdana");
    field_->setFontSize(kFieldFontSize * scale);
    const auto& bg = background();
    const double left = bg ? bg->x() : 0, top = bg ? bg->y() : 0;
    // Uses the background's position at rest, hence the creation after the slide. With the
    // background at (100, 140) and scale 0.5, the field stands at (110, 166.5) and measures 270 by
    // 40.
    field_->setViewPort({left + kFieldLeft * scale, top + kFieldTop * scale, kFieldWidth * scale, kFieldHeight * scale});
    field_->assignToStage(true);
    field_->focus();
}

void AccessScreen::disposeCodeField()
{
    if (!field_)
        return;
    field_->setVisible(false);
    field_->assignToStage(false);
    field_.reset();
}

void AccessScreen::onValidate(GestureData&)
{
    if (!field_)
        return;
    if (field_->text().empty()) {
        field_->focus();
        return;
    }
    // Kept apart from the field, which a hide may free before the reply comes; onAccessReply still
    // needs the code for its digest.
    code_ = field_->text();
    Preloader::show();
    // Off the stage but not freed, so that refuse can put the same field back.
    field_->assignToStage(false);
    storeSigningValue(codeDigest(code_));
    // The main edition sends the code in the body, the sibling edition in the query.
    const rt::Record code{{"access_token", code_}};
    if (mainEdition())
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_ACCESS,
                                    rt::bind(this, &AccessScreen::onAccessReply), std::nullopt, nullptr, code);
    else
        NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_ACCESS,
                                    rt::bind(this, &AccessScreen::onAccessReply), std::nullopt, code);
}

void AccessScreen::onAccessReply(const ServerReply& reply)
{
    Preloader::hide();
    const rt::Record* response = reply.response();
    // A role the app does not know is told by the screen manager, with its own message.
    const auto unusable = response && response->contains("user") ? unusableUserField((*response)["user"])
                                                                  : std::optional<std::string>("user");
    // A missing response or user gives "user" as the unusable field and ends here, so the code
    // below can rely on both. An unusable "role" alone goes on as a success.
    if (!reply.succeeded() || (unusable && *unusable != "role")) {
        refuse();
        return;
    }
    // A copy, so erasing a key below leaves the reply untouched.
    rt::Record user = (*response)["user"];
    // Stands unless the reply brings a non-empty text under strong_hash. A value of another type
    // is ignored but still erased.
    std::string signingValue = rt::sha1Hex(code_);
    if (auto strong = user.find("strong_hash"); strong != user.end()) {
        if (strong->is_string() && !strong->get<std::string>().empty())
            signingValue = strong->get<std::string>();
        user.erase("strong_hash");  // the stored record never holds it
    }
    storeSigningValue(signingValue);
    code_.clear();
    User::setDatas(user);
    if (auto labels = response->find("optional_labels"); labels != response->end())
        Label::computeOptionalLabels(*labels);
    // Comes last, so the owner finds the signing value, the user and the optional labels already
    // stored.
    callback_(CallbackData{DATA_OK, this});
}

void AccessScreen::refuse()
{
    code_.clear();
    // The field is gone if the screen was hidden while the request ran; the message is shown all
    // the same.
    if (field_) {
        field_->setText("");
        field_->assignToStage(true);
    }
    // Told in French whatever the user's language.
    AlertBox::toast(Label::label("access-alert-error", "fr"));
}

void AccessScreen::destroy()
{
    disposeCodeField();
    if (button_)
        button_->destroy();
    // Emptied so that parts() no longer lists the button when Screen::destroy walks it.
    button_.reset();
    if (background())
        background()->destroy();
    Screen::destroy();
}
