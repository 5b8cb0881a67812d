/*
 * Drives the form that creates a product or changes a listed one. show() has the parts built in
 * passes, the listed record being taken last; arrive() then lays the form out and showed() fills
 * the teams viewer. Taps go from onTap() through the zone table to a switch or a dialog, whose
 * result is written to record_ and redrawn by refresh(). The teams stay outside record_: they come
 * from the selector through onPart() into the viewer. validate() posts both, and onSent() empties
 * the form and reports CLICK_BACK on success, or leaves it as it is on failure.
 */
#include "views/screens/team/AddProduct.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "models/UserRecord.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/inputText/TextCleaning.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/team/ProductRecord.h"
#include "views/selectedViewer/UserSelectedViewer.h"
#include "views/userSelector/UserSelectorList.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <array>

// A tap zone of the block, from its top-left corner in design units; its left and top
// edges belong to it, its right and bottom edges do not.
struct AddProduct::Zone {
    enum class Kind { Name, Points, Stars, Photo, Remise, Description, LeadersOnly, FirmProduct };
    Kind kind;
    rt::Rect area;
    // Set for the parts an update may not change: onTap() passes over these zones while updating()
    // holds.
    bool newOnly;
};

namespace {

// The name under which onSent() schedules the return to the host and hide() cancels it.
constexpr const char* kBackAfterPost = "AddProduct::backAfterPost";
constexpr const char* kTeamsTitle = "team-add-product-tl-equipes-concernees";
constexpr const char* kFirmCaption = "PELLUM PRODUCT";
// The firm-product switch, the last part of the block; without it the block ends at
// the leaders-only switch's bottom.
constexpr double kFirmSwitchY = 984, kLeadersSwitchBottom = 966;
constexpr double kDialogHeight = 75, kDescriptionDialogHeight = 450;

// The four switches: their clip, their caption label ("" for the fixed caption) and
// the flag they set.
struct Switch {
    const char* clip;
    const char* caption;
    const char* flag;
};
constexpr std::array<Switch, 4> kSwitches{{{"photoObligatoire_mc", "team-add-product-photo", "photoObligatoire"},
                                           {"remisePossible_mc", "team-add-product-remise", "remise"},
                                           {"tlOnly_mc", "team-add-product-tl-only", "tl_only"},
                                           {"pellumProduct_mc", "", "pellum_product"}}};

// The parts an update may not change, drawn half transparent there.
constexpr std::array<const char*, 9> kLockedParts{"bg_product_mc", "product_txt", "product_value_txt",
                                                  "bg_points_mc", "points_txt", "points_value_txt",
                                                  "photoObligatoire_mc", "remisePossible_mc", "groseillesBloc_mc"};

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

std::string upperLabel(const char* label)
{
    return rt::upperCase(Label::label(label));
}

std::string textOf(const rt::Record& record, const char* key)
{
    // A missing value reads as an empty text, so callers need no check of their own.
    return UserRecord(record).text(key).value_or("");
}

// Tried in this order. The last two switches stand under the teams viewer, which
// covers 600 to 900 units of the block.
using Z = AddProduct::Zone;
const std::array<Z, 8> kZones{{
    {Z::Kind::Name, {30, 18, 580, 125}, true},
    {Z::Kind::Points, {30, 167, 275, 125}, true},
    {Z::Kind::Stars, {335, 167, 275, 125}, true},
    {Z::Kind::Photo, {520, 315, 90, 51}, true},
    {Z::Kind::Remise, {520, 385, 90, 51}, true},
    {Z::Kind::Description, {30, 458, 580, 125}, false},
    {Z::Kind::LeadersOnly, {520, 915, 90, 51}, false},
    {Z::Kind::FirmProduct, {520, kFirmSwitchY, 90, 51}, false},
}};

bool inside(const rt::Rect& area, rt::Point p)
{
    return p.x >= area.x && p.x < area.x + area.width && p.y >= area.y && p.y < area.y + area.height;
}

}  // namespace

AddProduct::AddProduct(int, ComponentCallback callback)
    : Screen(-1, std::move(callback)), record_(ProductRecord::fresh()),
      scroller_(ScrollRules::ADD_PRODUCT, this)
{
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->offsetX = 0;
    button_ = LargeButton::make("");
    button_->offsetX = 0;
    button_->mc()->clip(LargeButton::BODY)->setAlpha(0.85);
    selector_ = std::make_unique<UserSelectorList>(rt::bind(this, &AddProduct::onPart), upperLabel(kTeamsTitle),
                                                   Label::label("send-message-select-all-selector-label"));
    scheduleReady();
}

AddProduct::~AddProduct()
{
    // The teardown works on the stage, so it is left out once the runtime is gone.
    if (rt::Runtime::exists())
        destroy();
}

const rt::Record& AddProduct::chosenTeams() const
{
    // Static because a reference is returned; without a viewer the caller simply loops over no
    // teams.
    static const rt::Record none = rt::Record::array();
    return viewer_ ? viewer_->liste() : none;
}

std::vector<ClipPtr> AddProduct::parts() const
{
    // The header and the button exist from the constructor on; the background and the block only
    // once their build pass has run.
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    if (block_)
        clips.push_back(block_);
    clips.push_back(header_);
    clips.push_back(button_);
    return clips;
}

double AddProduct::viewerY() const
{
    // The viewer is placed apart from the block, so its height on the screen follows the list's
    // scroll position: scrolled up by 100, it stands 100 higher.
    return scroller_.topOfListPosition() + units(VIEWER_Y);
}

// ---- opening: one part a step, then the slide

void AddProduct::show(const std::string&)
{
    // hide() clears the context, so it must be filled again before each show(); otherwise the call
    // does nothing.
    if (context.empty())
        return;
    ServerUpdate::setPause(true);
    Menu::visible(false);
    slideIn(Direction::Right);
    // Every part built, the slide has begun with the parts on the stage: the form is
    // laid out for this visit and the teams viewer goes over it.
    if (header_->onStage())
        arrive();
}

// The background with the teams viewer, the block once, then the listed record an
// update starts from; a short wait after each.
std::vector<Screen::BuildPass> AddProduct::buildPasses()
{
    // Each pass first tells whether it is needed. The block outlives a hide and is built once,
    // while the viewer and the background are built anew after releaseShowParts(). The listed
    // record must come last, because buildBlock() ends in a reset that would discard it.
    return {{[this] { return !viewer_; },
             [this] {
                 viewer_ = std::make_unique<UserSelectedViewer>(rt::bind(this, &AddProduct::onPart), RIGHT(),
                                                                units(VIEWER_Y), upperLabel(kTeamsTitle));
             },
             0},
            {[this] { return !background(); }, [this] { buildBackground(); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !block_; }, [this] { buildBlock(); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return updatingData.is_object(); }, [this] { takeListed(); }, SHORT_BUILD_STEP_DELAY}};
}

void AddProduct::buildBackground()
{
    // A new visit starts unscrolled; viewerY() counts from this position.
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    ClipPtr bg = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BACKGROUND_SYMBOL));
    // The height is set first, while width() is still the symbol's own: 640 by 1000 on a stage 320
    // wide becomes 320 by 500. With the width set first the ratio would be 1 and the picture would
    // be distorted.
    bg->setHeight(bg->height() * RIGHT() / bg->width());
    bg->setWidth(RIGHT());
    bg->bmp()->setSmoothing(true);
    bg->offsetX = 0;
    bg->setY(units(HEADER_HEIGHT));
    setBackground(std::move(bg));
}

void AddProduct::buildBlock()
{
    block_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BLOCK_SYMBOL));
    block_->offsetX = 0;
    rt::MovieClip& symbol = *block_->mc();
    symbol.text("product_txt")->setText(upperLabel("team-add-product-product"));
    symbol.text("points_txt")->setText(upperLabel("team-add-product-points"));
    symbol.clip("groseillesBloc_mc")->text("groseillesName_txt")->setText(upperLabel("stars_tmpl"));
    symbol.text("description_txt")->setText(upperLabel("team-add-product-description"));
    for (const Switch& s : kSwitches)
        symbol.clip(s.clip)->text("texte_txt")->setText(*s.caption ? upperLabel(s.caption) : std::string(kFirmCaption));
    // Only the firm's members set its flag; for the others the switch takes no room.
    firmSwitchShown_ = User::PELLUM_MEMBER() != 0;
    if (!firmSwitchShown_) {
        const auto firm = symbol.clip("pellumProduct_mc");
        firm->setVisible(false);
        // Left at its own place, the hidden switch would still lie below the leaders-only switch.
        firm->setY(0);
    }
    reset();
}

void AddProduct::takeListed()
{
    // The exchange empties updatingData, so the same record is not taken a second time by a later
    // build.
    record_ = std::exchange(updatingData, nullptr);
    const rt::Record* teams = rt::fieldOf(record_, "destList", rt::Shape::Array);
    // The teams wait here for two readers: showed() draws them in the viewer, and the first
    // opening of the selector takes them as its selection.
    pendingTeams_ = teams ? *teams : rt::Record(nullptr);
    refresh();
}

void AddProduct::arrive()
{
    // The block may come from an earlier visit, so its values and its locked look are brought up
    // to date before it is measured.
    refresh();
    const std::string title = upperLabel(updating() ? "team-update-product-button" : "team-valide-product-button");
    header_->mc()->text("title_txt")->setText(title);
    header_->forceRender();
    LargeButton::relabel(*button_, title);
    header_->setY(0);
    block_->offsetY = units(HEADER_HEIGHT);
    // The button stands under the last visible switch. Without the firm switch that puts it at
    // HEADER_HEIGHT + 966 + BUTTON_GAP design units, whatever height the block itself reports.
    const double blockHeight = firmSwitchShown_ ? block_->height() : units(kLeadersSwitchBottom);
    button_->offsetY = block_->offsetY + blockHeight + units(BUTTON_GAP);
    scroller_.setElements({block_, button_}, button_);
    scroller_.rest();
    // The viewer is not among the scroller's elements: slideStep(), moveWith() and placed() each
    // have to carry it along.
    viewer_->show(posX(), viewerY());
}

void AddProduct::showed()
{
    Screen::showed();
    viewer_->showed();
    viewer_->updateViewer(pendingTeams_);
}

void AddProduct::slideStep()
{
    placeParts(posX());
    if (viewer_)
        viewer_->moveWith(posX(), viewerY());
}

void AddProduct::moveWith(double px, double)
{
    // Outside the shown state the parts are left alone; during a slide slideStep() places them.
    if (!isShowed())
        return;
    placeParts(px);
    viewer_->moveWith(px, viewerY());
}

// ---- leaving

void AddProduct::hide(const std::string&)
{
    // A return still waiting after a successful post must not fire once the screen is leaving, or
    // the host would get a second CLICK_BACK.
    rt::juggler().killDelayedCallsTo({lifeId(), kBackAfterPost});
    if (viewer_) {
        viewer_->hide();
        viewer_->updateViewer(nullptr);
    }
    selector_->reset();
    context.clear();
    slideOut(Direction::Right);
}

void AddProduct::hidded()
{
    // A listed record that was not taken and teams still waiting must not leak into the next
    // visit. The form is emptied here and not in hide(), so its values stay readable while it
    // slides out.
    updatingData = nullptr;
    pendingTeams_ = nullptr;
    reset();
    Screen::hidded();
}

// The teams viewer goes too: every hide drops the chosen teams.
void AddProduct::releaseShowParts()
{
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
    if (viewer_)
        viewer_->destroy();
    // The null viewer and background are what make buildPasses() build both again at the next
    // show.
    viewer_.reset();
}

void AddProduct::destroy()
{
    // An empty header means the parts are already gone, which lets the destructor follow an
    // explicit destroy().
    if (!header_)
        return;
    stopTaps();
    Clip::destroyAll({&header_, &block_, &button_});
    releaseShowParts();
    selector_->destroy();
    Screen::destroy();
}

// ---- the form

void AddProduct::reset()
{
    record_ = ProductRecord::fresh();
    refresh();
}

void AddProduct::refresh()
{
    // Before the block is built there is nothing to write to; buildBlock() ends in a refresh of
    // its own.
    if (!block_)
        return;
    rt::MovieClip& symbol = *block_->mc();
    symbol.text("product_value_txt")->setText(textOf(record_, "label"));
    symbol.text("points_value_txt")->setText(textOf(record_, "points") + Label::label("pointsabrev_tmpl"));
    symbol.clip("groseillesBloc_mc")->text("groseilles_value_txt")->setText(textOf(record_, "groseilles"));
    symbol.text("description_value_txt")->setText(textOf(record_, "description"));
    // Frames count from 1: a flag of 0 stops the switch on frame 1, a flag of 1 on frame 2.
    for (const Switch& s : kSwitches)
        symbol.clip(s.clip)->gotoAndStop(ProductRecord::flag(record_, s.flag) + 1);
    // Hiding the stars does not remove their tap zone, so onZone() tests the same setting again.
    symbol.clip("groseillesBloc_mc")->setVisible(User::USE_GROSEILLES() != 0);
    // The alpha is written in both cases, since a block kept from an update has to become opaque
    // again for a new product.
    for (const char* part : kLockedParts) {
        const rt::DisplayObjectPtr child = symbol.getChildByName(part);
        if (child)
            child->setAlpha(updating() ? LOCKED_ALPHA : 1);
    }
    block_->forceRender();
}

// ---- taps

void AddProduct::addTouchHandlers()
{
    listenToTaps({header_, block_, button_}, rt::bind(this, &AddProduct::onTap));
    HomeButton::show(header_);
    scroller_.registerSlidingEvents();
}

void AddProduct::removeTouchHandlers()
{
    scroller_.stop();
}

double AddProduct::startLine() const
{
    return header_->bottom();
}

bool AddProduct::nestedViewerTakes(rt::Point press) const
{
    if (!viewer_)
        return false;
    // The band's left and right edges do not belong to the viewer, while its top and bottom edges
    // do.
    const double top = viewer_->y();
    return press.x > units(SelectedViewer::BAND_LEFT) && press.x < units(SelectedViewer::BAND_RIGHT) && press.y >= top
           && press.y <= top + viewer_->height();
}

void AddProduct::placed(double)
{
    // Scrolling moves the block under the viewer, which must follow to keep covering its gap
    // between the switches.
    if (viewer_)
        viewer_->moveWith(posX(), viewerY());
}

void AddProduct::onTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    // The back zone is tested before the height check below, which drops whatever else is tapped
    // in the header's strip.
    if (tap.target == header_.get() && HeaderBackZone::STANDARD.contains(tap, *header_)) {
        notifyOwner(CLICK_BACK);
        return;
    }
    const double y = tap.actualTouchPositionY;
    // A scrolled block passes beneath the header, and a tap on that covered part must not reach
    // its zones.
    if (y < units(HEADER_HEIGHT))
        return;
    if (tap.target == block_.get()) {
        // Brings the tap into the block's design units. With a scale of 0.5 and the block at (0,
        // 100), a tap at (280, 265) becomes (560, 330), inside the Photo zone, which spans 520 to
        // 610 across and 315 to 366 down.
        const rt::Point onBlock{(tap.actualTouchPositionX - block_->x()) / AppStage::scale(), (y - block_->y()) / AppStage::scale()};
        for (const Zone& zone : kZones) {
            if (zone.newOnly && updating())
                continue;
            if (zone.kind == Zone::Kind::FirmProduct && User::PELLUM_MEMBER() != 1)
                continue;
            if (inside(zone.area, onBlock)) {
                onZone(zone);
                return;
            }
        }
        return;
    }
    if (tap.target == button_.get())
        validate();
}

void AddProduct::onZone(const Zone& zone)
{
    // The tag travels with the dialog as "target" and comes back in its reply, where onDialog()
    // reads from it which field to set. The dialog is configured before it is shown.
    const auto ask = [this](const char* title, double height, bool multiline, const std::string& text, bool digits,
                            int maxChars, const char* tag) {
        InputText::setInputText(upperLabel(title), height, multiline, text, digits, maxChars);
        InputText::show(rt::bind(this, &AddProduct::onDialog), rt::Record{{"target", tag}});
    };
    // A switch changes only the record and the drawing; nothing is sent before validate().
    const auto toggle = [this](const char* flag) {
        record_[flag] = ProductRecord::toggled(record_, flag);
        refresh();
    };
    switch (zone.kind) {
    case Zone::Kind::Name:
        return ask("team-add-product-product", kDialogHeight, false, textOf(record_, "label"), false,
                   ProductRecord::MAX_LABEL_CHARS, "set_label");
    case Zone::Kind::Points:
        // Numbers open with an empty entry, whereas the name and the description open with their
        // present text. Cancelling keeps the old number, as onDialog() then returns before
        // writing.
        return ask("team-add-product-points", kDialogHeight, false, "", true, ProductRecord::MAX_NUMBER_DIGITS, "set_points");
    case Zone::Kind::Stars:
        if (User::USE_GROSEILLES() != 0)
            ask("stars_tmpl", kDialogHeight, false, "", true, ProductRecord::MAX_NUMBER_DIGITS, "set_groseilles");
        return;
    case Zone::Kind::Photo:
        return toggle("photoObligatoire");
    case Zone::Kind::Remise:
        return toggle("remise");
    case Zone::Kind::Description:
        return ask("team-add-product-description", kDescriptionDialogHeight, true, textOf(record_, "description"), false,
                   ProductRecord::MAX_DESCRIPTION_CHARS, "set_description");
    case Zone::Kind::LeadersOnly:
        return toggle("tl_only");
    case Zone::Kind::FirmProduct:
        return toggle("pellum_product");
    }
}

void AddProduct::onDialog(const CallbackData& data)
{
    if (!data.fields.is_object())
        return;  // cancelled
    const std::string tag = textOf(data.fields, "target");
    const std::string typed = textOf(data.fields, "text");
    if (tag == "set_label") {
        record_["label"] = TextCleaning::trimmed(typed);
    } else if (tag == "set_points" || tag == "set_groseilles") {
        // A refused number returns before the record is touched, so the former value stays on the
        // form.
        const auto number = ProductRecord::typedNumber(typed);
        if (!number) {
            rt::log::info("AddProduct::onDialog", "a number beyond the 32-bit range is refused");
            AlertBox::toast(Label::label(NUMBER_TOO_LARGE));
            return;
        }
        // The text is rebuilt from the parsed number, so leading zeros are not kept.
        record_[tag == "set_points" ? "points" : "groseilles"] = std::to_string(*number);
    } else if (tag == "set_description") {
        record_["description"] = ProductRecord::oneLine(typed);
    }
    refresh();
}

// ---- the teams

void AddProduct::onPart(const CallbackData& data)
{
    // The viewer and the selector share this callback: the viewer's plus button opens the
    // selector, and the selector's "click_ok" brings the chosen list back.
    if (data.type == SelectedViewer::CLICK_PLUS_BUTTON) {
        openSelector();
    } else if (data.type == "click_ok" && viewer_) {
        const rt::Record* list = rt::fieldOf(data.fields, "list", rt::Shape::Array);
        // A reply without a list counts as no team chosen and empties the viewer.
        viewer_->updateViewer(list ? *list : rt::Record::array());
        viewer_->unlock();
        selector_->hide();
    }
}

void AddProduct::openSelector()
{
    // This is a reference to the selector's own settings, so the lines below take effect in place
    // and must precede show().
    UserSelectorModel& config = selector_->config();
    config.context = UserSelectorModel::CONTEXT_CATALOGUE;
    config.usersContext = User::USE_GROUP() == 0 ? std::vector<std::string>{"users_context_tl"}
                                                 : std::vector<std::string>{"users_context_tl", "users_context_grp"};
    config.tlSelectable = 1;
    config.allSelectable = 1;
    config.teamToken = User::TEAM_TOKEN().value_or("");
    config.circleToken = User::CIRCLE_TOKEN().value_or("");
    // The viewer stays locked behind the selector until onPart() receives the confirmed list.
    viewer_->lock();
    // Only the first opening hands over the listed teams; later ones find null here and leave the
    // selector's own selection alone, so the user's changes are not overwritten.
    if (pendingTeams_.is_array())
        selector_->setSelectedUsers(std::exchange(pendingTeams_, nullptr));
    selector_->show();
}

// ---- validation and sending

void AddProduct::validate()
{
    // Both numbers are normalised in the record itself, so they stay that way even if the missing
    // name stops the sending below.
    record_["points"] = ProductRecord::postedNumber(record_, "points");
    record_["groseilles"] = ProductRecord::postedNumber(record_, "groseilles");
    if (textOf(record_, "label").empty()) {
        AlertBox::toast(Label::label(NO_NAME));
        return;
    }
    // Having no team chosen does not stop the sending; the list is then passed on empty.
    std::vector<std::string> teams;
    for (const rt::Record& row : chosenTeams())
        teams.push_back(textOf(row, "team_token"));
    const rt::Record body =
        ProductRecord::body(record_, teams, User::CIRCLE_TOKEN().value_or(""), User::TEAM_TOKEN().value_or(""));
    // Stays up until onSent(), which hides it first, whether the request succeeded or not.
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::POST,
                                updating() ? NetworkDataManager::PRODUIT_UPDATE : NetworkDataManager::PRODUIT_CEO_NEW,
                                rt::bind(this, &AddProduct::onSent), std::nullopt, nullptr, body);
}

void AddProduct::onSent(const ServerReply& reply)
{
    Preloader::hide();
    // Success needs both a good reply and a "produit" in its response. Anything else ends in the
    // failure toast, with the record and the teams untouched for another try.
    const rt::Record* response = reply.succeeded() ? reply.response() : nullptr;
    if (!response || !rt::field(*response, "produit")) {
        rt::log::warn("AddProduct::onSent", "the product was not saved: the form keeps it");
        AlertBox::toast(Label::label(FAILED));
        return;
    }
    // Read before reset(), which puts a fresh record in place and would make every success look
    // like an addition.
    const bool wasUpdate = updating();
    reset();
    selector_->reset();
    // The reply may arrive after a hide has already released the viewer.
    if (viewer_)
        viewer_->updateViewer(nullptr);
    AlertBox::toast(Label::label(wasUpdate ? CHANGED : ADDED), false, {}, nullptr, SUCCESS_TOAST_TIME);
    // The host hears of the return only after BACK_AFTER_SUCCESS, with the toast up over the
    // emptied form; a hide() in the meantime cancels it.
    rt::juggler().delayedCall(BACK_AFTER_SUCCESS,
                              rt::Callback<>(*this, kBackAfterPost, [this] { notifyOwner(CLICK_BACK); }));
}
