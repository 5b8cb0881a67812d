/*
 * Lets the user pick recipients and type a text, then posts both and resends on failure before
 * asking the user. The background, header, strip and text part are built during the delay before
 * the slide-in and freed after the slide-out, while the picker lives as long as the screen. Events
 * from the strip, the picker and the text part all arrive in `onPart`. A message goes through
 * `send`, `attempt` and `onPosted`, then on to `onDelivered`, a delayed resend or the retry alert.
 * `attempting_` stays true over that whole run, waits included, and `onPosted` drops a reply that
 * finds it false.
 */
#include "views/screens/sendMessage/SendMessage.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/Model.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>
#include <optional>

namespace {

constexpr const char* kSelectUsersTitle = "send-message-select-users-title";
constexpr const char* kResendTag = "SendMessage::resend";
constexpr const char* kBackTag = "SendMessage::backAfterSent";

std::string upperLabel(const char* key)
{
    return rt::upperCase(Label::label(key));
}

// Whom each role may write to.
std::vector<std::string> usersContextOf(const std::string& role)
{
    using Model = UserSelectorModel;
    if (role == "ceo" || role == "grp")
        return {Model::USERS_CONTEXT_CEO, Model::USERS_CONTEXT_GRP, Model::USERS_CONTEXT_TL, Model::USERS_CONTEXT_DC};
    if (role == "tl")
        return {Model::USERS_CONTEXT_GRP, Model::USERS_CONTEXT_TL, Model::USERS_CONTEXT_DC};
    // Any other role, an empty one included, gets the two contexts that all roles share.
    return {Model::USERS_CONTEXT_TL, Model::USERS_CONTEXT_DC};
}

bool isNonEmptyArray(const rt::Record& value)
{
    // The shape is tested first, so a null record counts as no list.
    return value.is_array() && !value.empty();
}

}  // namespace

SendMessage::SendMessage(int, ComponentCallback callback) : Screen(-1, std::move(callback))
{
    // Made once and only reset at each show, unlike the parts made in `buildPasses`.
    picker_ = std::make_unique<UserSelectorList>(rt::bind(this, &SendMessage::onPart), upperLabel(kSelectUsersTitle),
                                                 Label::label("send-message-select-all-selector-label"));
    scheduleReady();
}

SendMessage::~SendMessage()
{
    if (rt::Runtime::exists())
        destroy();
}

// ---- slides

void SendMessage::show(const std::string&)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    picker_->reset();
    // Must come before the building starts: `stackBuiltParts` places every new part at posX, which
    // has to be off the stage by then.
    setTweenValue("posX", offStageX(Direction::Right));
    buildWhileWaiting();
    slideTo(0, {.delay = SLIDE_IN_DELAY}, rt::bind(this, &SendMessage::onShown));
}

// Each step of the drawing while the screen waits beyond the stage's right edge puts
// what exists on the stage again, bottom first, so the last one leaves them in order.
void SendMessage::stackBuiltParts()
{
    rt::Stage& stage = Screen::stage();
    background()->addToDisplayList(stage);
    slideStep();
    const double scale = AppStage::scale();
    if (strip_)
        strip_->show(posX(), STRIP_Y * scale);
    if (area_)
        area_->show(posX(), AREA_Y * scale);
    if (header_) {
        header_->setY(0);
        header_->addToDisplayList(stage);
    }
}

void SendMessage::hide(const std::string&)
{
    // A resend still waiting would otherwise run `attempt` after the strip and the text part are
    // freed, and it uses both without a test.
    rt::juggler().killDelayedCallsTo({lifeId(), kResendTag});
    // The back after a delivery belongs to this visit: a composer opened again within
    // BACK_AFTER_SENT must not be thrown out by it.
    rt::juggler().killDelayedCallsTo({lifeId(), kBackTag});
    stopBuildingWhileWaiting();
    // The request itself is not cancelled here. With the flag down, a reply that comes while
    // nothing is being sent is ignored by `onPosted`.
    if (attempting_) {
        attempting_ = false;
        Preloader::hide();
    }
    setHeaderTaps(false);
    if (strip_)
        strip_->hide();
    if (area_)
        area_->hide();
    slideTo(offStageX(Direction::Right), {}, rt::bind(this, &SendMessage::onHidden));
}

std::vector<Screen::BuildPass> SendMessage::buildPasses()
{
    // The waits add up to two thirds of SLIDE_IN_DELAY, which leaves the last third for the
    // building work itself.
    return {{.missing = [this] { return !background(); },
             .build =
                 [this] {
                     ClipPtr page = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BACKGROUND_SYMBOL));
                     const double width = RIGHT();
                     // The height has to be set first, because the ratio needs the page's original
                     // width: a 640 by 960 page on a stage 1280 wide becomes 1920 high, then 1280
                     // wide. With the width set first the ratio would be 1 and the page would be
                     // stretched.
                     page->setHeight(page->height() * width / page->width());
                     page->setWidth(width);
                     page->bmp()->setSmoothing(true);
                     page->setY(0);
                     setBackground(std::move(page));
                 },
             .wait = 0},
            {.missing = [this] { return !header_; },
             .build =
                 [this] {
                     auto header = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
                     header->text("title_txt")->setText(upperLabel("send-message-title"));
                     header_ = Clip::getClipFromSymbol(header);
                     header_->offsetX = 0;
                 },
             .wait = SLIDE_IN_DELAY / 3},
            {.missing = [this] { return !strip_; },
             .build =
                 [this] {
                     strip_ = std::make_unique<UserSelectedViewer>(rt::bind(this, &SendMessage::onPart), 0, STRIP_Y,
                                                                   upperLabel(kSelectUsersTitle));
                     strip_->updateViewer(nullptr);
                 },
             .wait = SLIDE_IN_DELAY / 3},
            {.missing = [this] { return !area_; },
             .build = [this] { area_ = std::make_unique<MessageArea>(rt::bind(this, &SendMessage::onPart), 0, AREA_Y); },
             .wait = 0}};
}

void SendMessage::releaseShowParts()
{
    // Each part is tested on its own, since a hide or a destroy can come before all of them are
    // built.
    if (const ClipPtr page = background()) {
        page->destroy();
        setBackground(nullptr);
    }
    if (header_) {
        header_->unregisterTouchType(rt::bind(this, &SendMessage::onHeaderTap).key(), GestureEvent::TAP_AND_UP);
        header_->removeFromDisplayList();
        header_->destroy();
        header_.reset();
    }
    if (strip_) {
        strip_->destroy();
        strip_.reset();
    }
    if (area_) {
        area_->destroy();
        area_.reset();
    }
}

void SendMessage::slideStep()
{
    const double x = posX();
    const double scale = AppStage::scale();
    if (header_)
        header_->setX(x);
    if (background())
        background()->setX(x);
    if (strip_)
        strip_->moveWith(x, STRIP_Y * scale);
    if (area_)
        area_->moveWith(x, AREA_Y * scale);
}

void SendMessage::onShown()
{
    setHeaderTaps(true);
    strip_->showed();
    area_->showed();
    // Preset recipients go to the strip and the picker alike, so that both start from the same
    // selection.
    if (isNonEmptyArray(usersList_)) {
        strip_->updateViewer(usersList_);
        picker_->setSelectedUsers(usersList_);
    }
    // Presets serve one visit: emptied here, they do not come back at the next show.
    usersList_ = rt::Record::array();
    // The exchange empties `replyTo_`, so a later message that answers nothing deletes nothing.
    replyToShown_ = std::exchange(replyTo_, {});
    showed();
}

void SendMessage::onHidden()
{
    // Leaving without a delivery forgets the token, and the message it names is not deleted.
    replyToShown_.clear();
    hidded();  // every part leaves the stage and goes
}

void SendMessage::moveWith(double px, double)
{
    // The header exists only around a visit, so the test also guards the pointer.
    if (isShowed())
        header_->setX(px + header_->offsetX);
}

// ---- the header

void SendMessage::setHeaderTaps(bool on)
{
    if (!header_)
        return;
    if (on) {
        header_->registerTouchType(rt::bind(this, &SendMessage::onHeaderTap), GestureEvent::TAP_AND_UP);
        HomeButton::show(header_);
    } else {
        header_->unregisterTouchType(rt::bind(this, &SendMessage::onHeaderTap).key(), GestureEvent::TAP_AND_UP);
        HomeButton::hide(header_);
    }
}

void SendMessage::onHeaderTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap) && HeaderBackZone::STANDARD.contains(tap, *header_))
        notifyOwner(CLICK_BACK);
}

// ---- the strip, the picker and the text

void SendMessage::onPart(const CallbackData& data)
{
    if (data.type == SelectedViewer::CLICK_PLUS_BUTTON) {
        openPicker();
    } else if (data.type == "click_ok") {
        const rt::Record* list = rt::fieldOf(data.fields, "list", rt::Shape::Array);
        // A "click_ok" without a list counts as nobody picked and empties the strip.
        takePicked(list ? *list : rt::Record::array());
    } else if (data.type == MessageArea::CLICK_SEND) {
        send();
    } else if (data.type == MessageArea::FOCUS_OUT && isShowed()) {
        // Brings the parts back to x 0, each at its design height, through `slideStep`. The
        // `isShowed` test keeps a focus lost at another time from pulling the screen back in.
        slideTo(0, {.duration = FOCUS_OUT_SECONDS});
    }
}

void SendMessage::openPicker()
{
    UserSelectorModel& config = picker_->config();
    config.context = UserSelectorModel::CONTEXT_MESSAGE;
    // Role and tokens are read at each opening, so the choice offered follows the user's data of
    // that moment.
    config.usersContext = usersContextOf(User::ROLE().value_or(""));
    config.tlSelectable = 1;
    config.allSelectable = 1;
    config.teamToken = User::TEAM_TOKEN().value_or("");
    config.circleToken = User::CIRCLE_TOKEN().value_or("");
    config.groupToken = User::GROUP_TOKEN().value_or("");
    // The strip holds the current recipients, so the picker opens with them already selected and
    // the user goes on from there.
    picker_->setSelectedUsers(strip_->liste());
    // A phone's field floats above everything: it leaves while the picker is up.
    strip_->lock();
    area_->lock();
    picker_->show();
}

void SendMessage::takePicked(const rt::Record& list)
{
    strip_->updateViewer(list);
    strip_->unlock();
    picker_->hide();
    area_->unlock();
}

// ---- sending

void SendMessage::send()
{
    // Also true while a resend is waiting, so a second tap cannot start a parallel run with a new
    // id.
    if (attempting_)
        return;
    if (!isNonEmptyArray(strip_->liste())) {
        AlertBox::toast(Label::label("message-toast-no-destinataire"));
        return;
    }
    if (area_->bodyText().empty()) {
        AlertBox::toast(Label::label("message-toast-empty-message"));
        return;
    }
    // One id for every attempt of this message, the alert's retries included.
    clientMessageId_ = Model::uid();
    sendingTries_ = 0;
    attempt();
}

void SendMessage::attempt()
{
    area_->unlock();
    rt::Record destList = rt::Record::array();
    // An entry without a textual `user_token` is left out: three users of whom one lacks it give
    // two recipients.
    for (const rt::Record& user : strip_->liste())
        if (const rt::Record* token = user.is_object() ? rt::fieldOf(user, "user_token", rt::Shape::Text) : nullptr)
            destList.push_back(*token);
    const rt::Record posted{{"body", area_->bodyText()}, {"destList", destList}, {"client_message_id", clientMessageId_}};
    // Raised before the request goes out, since `onPosted` ignores any reply while it is false.
    attempting_ = true;
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::MESSAGE_POST,
                                rt::bind(this, &SendMessage::onPosted), std::nullopt, nullptr, posted);
}

void SendMessage::onPosted(const ServerReply& reply)
{
    if (!attempting_)
        return;
    // Only a reply that says `success` is a delivery; any other is a failed attempt.
    if (reply.succeeded()) {
        onDelivered();
        return;
    }
    // With five resends the waits are 0.5, 1, 2, 4 and 8 seconds, so the alert comes after six
    // posts and 15.5 seconds of waiting, plus the time the replies take.
    if (sendingTries_ < MAX_RESENDS) {
        // Spaced out, so that a server that is only slow is not flooded.
        const double delay = FIRST_RESEND_DELAY * std::pow(2.0, sendingTries_);
        // Counted after the delay is computed, so that the first wait uses the power 0.
        // `attempting_` stays true meanwhile and the preloader stays up.
        ++sendingTries_;
        rt::juggler().delayedCall(delay, rt::Callback<>(*this, kResendTag, [this] { attempt(); }));
        return;
    }
    // Lowered before the alert opens, because `onRetry` refuses to start while an attempt is under
    // way.
    attempting_ = false;
    sendingTries_ = 0;
    Preloader::hide();
    // Only one callback is given, the retry's. After a cancel the text and the recipients are
    // still there for another send.
    AlertBox::alertTwoButtons(Label::label("error-internet-connexion"), Label::label("generic-button-retry"),
                              Label::label("generic-button-cancel"), rt::bind(this, &SendMessage::onRetry));
}

void SendMessage::onRetry(const CallbackData&)
{
    // The alert can be answered after the screen has left, when the strip and the text part no
    // longer exist.
    if (!isShowed() || attempting_)
        return;
    // A retry gets the full series of resends again, from the shortest wait.
    sendingTries_ = 0;
    attempt();
}

void SendMessage::onDelivered()
{
    attempting_ = false;
    sendingTries_ = 0;
    clientMessageId_.clear();
    Preloader::hide();
    AlertBox::toast(Label::label("send-message-sent"), true, {}, nullptr, SENT_TOAST_SECONDS);
    // The automatic back is coming: a tap on the header in the meantime would report CLICK_BACK a
    // second time.
    setHeaderTaps(false);
    // The message answered goes only now that its answer is stored.
    if (!replyToShown_.empty())
        deletion_.send(std::exchange(replyToShown_, {}));
    // The toast lasts 2 seconds and the back comes at 3, so the user can read it first. The tag
    // lets `hide` cancel this call.
    rt::juggler().delayedCall(BACK_AFTER_SENT, rt::Callback<>(*this, kBackTag, [this] { notifyOwner(CLICK_BACK); }));
}

void SendMessage::destroy()
{
    // The destructor calls this as well, so an explicit destroy must not be repeated.
    if (destroyed_)
        return;
    destroyed_ = true;
    if (rt::Runtime::exists()) {
        // The slides end in `onShown` or `onHidden`; an `onShown` arriving after this point would
        // use parts already freed.
        rt::juggler().killTweensOf(*this);
        // The preloader is taken down only when this screen's own sending put it up.
        if (attempting_)
            Preloader::hide();
    }
    attempting_ = false;
    releaseShowParts();
    picker_->destroy();
    usersList_ = rt::Record::array();
    replyTo_.clear();
    replyToShown_.clear();
    previousScreen = nullptr;
    Screen::destroy();
}
