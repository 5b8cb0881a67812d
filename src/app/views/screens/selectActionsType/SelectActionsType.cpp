/*
 * Shows a chooser with a header, two numbered buttons, an add button and an export button. The
 * parts are built in passes, and taps are then matched to a part by pointer. Taps on the header,
 * the numbered buttons and add are passed to the owner's callback as a type, leaving navigation to
 * it. Export is handled here: a confirmation, a request, then a toast with the outcome. The user's
 * role picks the first button's label, withholds the add button from reps and sets the scope of
 * the export.
 */
#include "views/screens/selectActionsType/SelectActionsType.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/PlainBackground.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// Design units.
constexpr double kAddTop = 110, kExportAboveBottom = 20, kHeaderHeight = 100;

// The role is read afresh on each call and put in lower case for the comparisons. With no role it
// is "", which counts as not being a rep.
std::string role()
{
    return rt::lowerCase(User::ROLE().value_or(""));
}

}  // namespace

// The base class is initialised before the members, so Screen gets its copy of `callback` before
// the move empties it.
SelectActionsType::SelectActionsType(int, ComponentCallback callback) : Screen(-1, callback), callback_(std::move(callback))
{
    scheduleReady();
}

SelectActionsType::~SelectActionsType() = default;

bool SelectActionsType::isRep() const
{
    return role() == "dc";
}

std::vector<ClipPtr> SelectActionsType::parts() const
{
    std::vector<ClipPtr> clips;
    // Parts not built yet are null and are skipped, so the list can be asked for at any stage of
    // the build.
    for (const ClipPtr& clip : {background(), header_, button1_, button2_, export_})
        if (clip)
            clips.push_back(clip);
    // The add button is built for every role; leaving it out here is what sets reps apart, and
    // `onTap` repeats the test.
    if (add_ && !isRep())
        clips.push_back(add_);
    return clips;
}

ClipPtr SelectActionsType::makeSelector(const char* symbol, const std::string& number, const std::string& text) const
{
    ClipPtr clip = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol));
    clip->mc()->text("nbr_txt")->setText(number);
    clip->mc()->text("text_txt")->setText(text);
    clip->forceRender();
    clip->offsetX = 0;
    return clip;
}

// The background first, then the header with the add and export buttons, then both
// numbered buttons, placed about the screen's middle.
std::vector<Screen::BuildPass> SelectActionsType::buildPasses()
{
    // The first function of each pass tells whether its part is still missing. `header_` answers
    // for `add_` and `export_` too, and `button1_` for `button2_`, so the parts of a pass must be
    // created and released together.
    return {{[this] { return !background(); }, [this] { setBackground(makePlainBackground(stage())); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !header_; }, [this] { buildHeaderAndActions(); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !button1_; }, [this] { buildButtons(); }, SHORT_BUILD_STEP_DELAY}};
}

void SelectActionsType::buildHeaderAndActions()
{
    const double scale = AppStage::scale();
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER_SYMBOL));
    header_->mc()->text("title_txt")->setText(rt::upperCase(Label::label("ventes-title")));
    header_->forceRender();
    header_->offsetX = 0;
    add_ = LargeButton::make(rt::upperCase(Label::label("select-actions-type-add-action")));
    add_->offsetX = 0;
    // Design units are multiplied by the stage scale: at a scale of 2, the 110 becomes 220.
    add_->setY(kAddTop * scale);
    export_ = LargeButton::make(rt::upperCase(Label::label("select-actions-type-export")));
    export_->offsetX = 0;
    export_->setBottom(BOTTOM() - kExportAboveBottom * scale);
}

void SelectActionsType::buildButtons()
{
    const std::string first = isRep() ? "select-actions-type-my-actions" : "select-actions-type-by-delegue";
    button1_ = makeSelector(BUTTON1_SYMBOL, "1", rt::upperCase(Label::label(first)));
    button2_ = makeSelector(BUTTON2_SYMBOL, "2", rt::upperCase(Label::label("select-actions-type-by-type")));
    // The height below the header is shared between four button heights and five gaps. With a
    // bottom of 1000, a scale of 1 and buttons 100 high, the gap is (1000 - 100 - 400) / 5 = 100,
    // so the first button ends at 400 and the second starts at 600. The buttons must exist by now,
    // since the first one's height is measured.
    const double gap = std::trunc((BOTTOM() - kHeaderHeight * AppStage::scale() - 4 * button1_->height()) / 5);
    button1_->setBottom(BOTTOM() / 2 - gap);
    button2_->setY(BOTTOM() / 2 + gap);
}

void SelectActionsType::releaseShowParts()
{
    Clip::destroyAll({&header_, &add_, &export_, &button1_, &button2_});
    // The background is held by the base class, so it is released apart from the members. Setting
    // it to null makes the first build pass due again.
    if (const ClipPtr bg = background()) {
        bg->destroy();
        setBackground(nullptr);
    }
}

void SelectActionsType::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // Any direction other than left is treated as right.
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void SelectActionsType::hide(const std::string& to)
{
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

// The add and export buttons do not follow the side menu.
void SelectActionsType::moveWith(double x, double)
{
    if (!isShowed())
        return;
    // Each part keeps its own `offsetX` as its resting place, and the menu's shift is added to it,
    // so repeated calls do not accumulate.
    for (const ClipPtr& clip : {background(), header_, button1_, button2_})
        if (clip)
            clip->setX(x + clip->offsetX);
}

void SelectActionsType::destroy()
{
    // Taps are stopped before the parts they target are destroyed, and the base class is torn down
    // last, once this class has let go of its own state.
    stopTaps();
    releaseShowParts();
    callback_ = {};
    previousScreen = nullptr;
    Screen::destroy();
}

// ---- taps

void SelectActionsType::addTouchHandlers()
{
    // The clips are handed over as they are now, so the build passes must have run before this.
    HomeButton::show(header_);
    listenToTaps({header_, button1_, button2_, add_, export_}, rt::bind(this, &SelectActionsType::onTap));
}

void SelectActionsType::report(const char* type)
{
    // The local copy keeps the callback alive while it runs: the receiver may destroy this screen,
    // which empties `callback_`.
    const ComponentCallback callback = callback_;
    callback(CallbackData{type, this});
}

void SelectActionsType::onTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    const rt::Trackable* target = gesture.target;
    if (target == header_.get()) {
        // The header listens as a whole, but only a tap inside its back zone goes back; elsewhere
        // on it nothing happens.
        if (HeaderBackZone::STANDARD.contains(gesture, *header_))
            report(CLICK_BACK);
    } else if (target == button1_.get()) {
        report(CLICK_BY_DELEGUE);
    } else if (target == button2_.get()) {
        report(CLICK_BY_TYPE);
    } else if (target == add_.get()) {
        if (!isRep())
            report(CLICK_ADD_ACTION);
    } else if (target == export_.get()) {
        confirmExport();
    }
}

// ---- the export

void SelectActionsType::confirmExport()
{
    // The alert's body is HTML: the address is the server's text.
    AlertBox::alertTwoButtons(Label::label("export-data-body") + rt::escapeHtml(User::EMAIL().value_or("")),
                              rt::upperCase(Label::label("export-data-button")),
                              rt::upperCase(Label::label("generic-button-cancel")),
                              ComponentCallback(*this, "SelectActionsType::export", [this](const CallbackData&) { sendExport(); }));
}

void SelectActionsType::sendExport()
{
    // The preloader stays up until `onExported` hides it.
    Preloader::show();
    // At most one of the two scope flags is 1: a `tl` sets byTeam, a `dc` sets byUser, and any
    // other role sends 0 for both. Missing user values are sent as empty strings.
    const std::string who = role();
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::VENTE_EXPORT,
                                rt::bind(this, &SelectActionsType::onExported), std::nullopt,
                                rt::Record{{"circle_token", User::CIRCLE_TOKEN().value_or("")},
                                           {"team_token", User::TEAM_TOKEN().value_or("")},
                                           {"email", User::EMAIL().value_or("")},
                                           {"byTeam", who == "tl" ? 1 : 0},
                                           {"byUser", who == "dc" ? 1 : 0}});
}

void SelectActionsType::onExported(const ServerReply& reply)
{
    // Hidden before the outcome is looked at, so a failed export also takes the preloader down.
    Preloader::hide();
    AlertBox::toast(Label::label(reply.succeeded() ? "ventes-data-exported" : "error-send-data"));
}
