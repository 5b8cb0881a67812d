#include "views/screens/menu/Menu.h"

#include "data/ServerUpdate.h"
#include "data/User.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/menu/MenuButtons.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>
#include <optional>

namespace {

using Single = SingleInstance<Menu>;

// One row of the entries, top first.
struct MenuEntry {
    const char* button;        // what a close after choosing it reports
    const char* label;         // the key of the list line
    const char* highlight;     // the key of the highlight's text
    bool highlightBreak = false;
};

bool isRep()
{
    return User::ROLE().value_or("") == "dc";
}

// The entries of the signed-in user's role, read at each call.
std::vector<MenuEntry> entriesOfRole()
{
    std::vector<MenuEntry> entries{
        {MenuButtons::DASHBOARD, "menu-accueil", "menu-accueil"},
        {MenuButtons::OBJECTIFS, "menu-objectifs", "menu-objectifs"},
        {MenuButtons::RANKING, "menu-classement", "menu-classement"},
        {MenuButtons::CATALOGUE, "menu-catalogue", "menu-catalogue", true},
        {MenuButtons::VENTES, "menu-ventes", "menu-ventes"},
    };
    const std::string role = User::ROLE().value_or("");
    if (role == "dc") {
        entries.push_back({MenuButtons::CHALLENGES, "btn-mes-challenges", "btn-add-challenge"});
        entries.push_back({MenuButtons::TEAM, "menu-equipe", "menu-equipe"});
    } else {
        const char* team = role == "tl" ? "menu-equipe" : "menu-equipe-ceo";
        entries.push_back({MenuButtons::TEAM, team, team});
    }
    return entries;
}

std::string upperLabel(const char* key)
{
    return rt::upperCase(Label::label(key));
}

ClipPtr symbolClip(const char* className)
{
    return Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(className));
}

// The width of the panel's drawing at the app scale, read from its art undrawn.
double drawnPanelWidth()
{
    auto art = rt::SymbolLibrary::instance().create(Menu::PANEL_SYMBOL);
    art->setScaleX(AppStage::scale());
    art->setScaleY(AppStage::scale());
    return static_cast<int>(art->width());
}

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

// The panel's slide: shorter than a screen's, and with an ease of its own.
Screen::Slide panelSlide(double delay)
{
    return {.delay = delay, .duration = Menu::SLIDE_TIME, .ease = rt::Ease::StrongOut};
}

}  // namespace

Menu::Menu(ComponentCallback callback)
    : callback_(std::move(callback)), button_(ClipPooler::clip(FenrowClipPooler::MENU_OPEN_CLOSE_BUTTON)),
      highlightText_(upperLabel("menu-accueil") + "<br>")
{
    closedX_ = -drawnPanelWidth();
    setTweenValue("posX", closedX_);

    profile_ = symbolClip(PROFILE_SYMBOL);
    // Every other role gets a clip without pixels: it is never hit.
    settings_ = User::ROLE().value_or("") == "ceo" ? symbolClip(SETTINGS_SYMBOL) : std::make_shared<Clip>(AppStage::stage());
}

Menu* Menu::menu()
{
    return Single::existing();
}

std::vector<ClipPtr> Menu::parts() const
{
    return {entries_, profile_, settings_};
}

std::vector<Screen::BuildPass> Menu::buildPasses()
{
    return {{.missing = [this] { return !background(); },
             .build = [this] { setBackground(FenrowClipPooler::scaledSymbol(PANEL_SYMBOL)); },
             .wait = OPEN_DELAY / 2},
            {.missing = [this] { return !entries_; }, .build = [this] { drawEntries(); }, .wait = 0}};
}

void Menu::drawEntries()
{
    entries_ = symbolClip(ENTRIES_SYMBOL);
    std::string list;
    for (const MenuEntry& entry : entriesOfRole())
        list += upperLabel(entry.label) + "<br>";
    entries_->mc()->text("text_txt")->setHtmlText(list);
    drawHighlight();
}

void Menu::drawHighlight()
{
    const auto highlight = entries_->mc()->clip("btn_mc");
    highlight->text("text_txt")->setHtmlText(highlightText_);
    highlight->setY(ROW_HEIGHT * static_cast<double>(highlightRow_));
    entries_->forceRender();
}

void Menu::releaseShowParts()
{
    if (const ClipPtr panel = background()) {
        panel->destroy();
        setBackground(nullptr);
    }
    if (entries_) {
        entries_->destroy();
        entries_.reset();
    }
}

// ---- the open/close button and the swipes

void Menu::visible(bool b)
{
    if (Menu* menu = Single::existing())
        menu->setVisible(b);
}

void Menu::setVisible(bool b)
{
    Gesture* recogniser = Gesture::gesture();
    if (!b) {
        if (button_) {
            button_->removeFromDisplayList();
            button_->unregisterTouchType(rt::bind(this, &Menu::onOpenCloseTap).key(), GestureEvent::TAP_AND_UP);
        }
        if (recogniser) {
            recogniser->unregisterTouchType(rt::bind(this, &Menu::onSwipe).key(), GestureEvent::SWIPE);
            recogniser->unregisterTouchType(rt::bind(this, &Menu::onUnswipe).key(), GestureEvent::UNSWIPE);
        }
        return;
    }
    layOut();
    if (button_) {
        button_->addToDisplayList(stage());
        button_->setAlpha(0);
        rt::juggler().tween(*button_, BUTTON_FADE_TIME, {{"alpha", 1}});
        button_->registerTouchType(rt::bind(this, &Menu::onOpenCloseTap), GestureEvent::TAP_AND_UP);
    }
    if (recogniser) {
        recogniser->registerTouchType(rt::bind(this, &Menu::onSwipe), GestureEvent::SWIPE);
        recogniser->registerTouchType(rt::bind(this, &Menu::onUnswipe), GestureEvent::UNSWIPE);
    }
}

void Menu::layOut()
{
    const double screenBottom = BOTTOM();
    if (const ClipPtr& panel = background()) {
        panel->offsetX = 0;
        panel->setY(0);
    }
    profile_->offsetX = units(PROFILE_LEFT);
    profile_->setBottom(screenBottom - units(BUTTONS_ABOVE_BOTTOM));
    if (entries_) {
        entries_->offsetX = 0;
        entries_->setY(units(ENTRIES_TOP));
        // A rep's seven entries do not leave room for the buttons on short screens.
        if (isRep() && profile_->y() <= entries_->bottom()) {
            entries_->setY(units(ENTRIES_TOP_SHORT));
            profile_->setBottom(screenBottom);
        }
    }
    settings_->offsetX = units(SETTINGS_LEFT);
    settings_->setBottom(screenBottom - units(BUTTONS_ABOVE_BOTTOM));
    if (button_) {
        button_->offsetX = units(OPEN_CLOSE_LEFT);
        button_->setY(0);
    }
    placeAtPosX();
}

void Menu::placeAtPosX() const
{
    if (const ClipPtr& panel = background())
        panel->setX(posX() + panel->offsetX);
    if (button_)
        button_->setX(posX() + button_->offsetX);
    placeParts(posX());
}

void Menu::onOpenCloseTap(GestureData&)
{
    selected_.clear();
    if (posX() > closedX_)
        hide();
    else
        show();
}

void Menu::onSwipe(GestureData&)
{
    if (posX() <= closedX_)
        return;
    selected_.clear();
    hide();
}

void Menu::onUnswipe(GestureData&)
{
    if (posX() >= 0)
        return;
    selected_.clear();
    show();
}

// ---- opening and closing

void Menu::show(const std::string&)
{
    ServerUpdate::setPause(true);
    buildWhileWaiting();
    slideTo(0, panelSlide(OPEN_DELAY), rt::bind(this, &Menu::showed));
}

// Each step of the drawing inside the opening's delay puts what exists on the stage
// again in order, so the last one leaves the panel under the entries and the buttons.
void Menu::stackBuiltParts()
{
    layOut();
    background()->addToDisplayList(stage());
    for (const ClipPtr& part : parts())
        if (part)
            part->addToDisplayList(stage());
}

void Menu::hide(const std::string&)
{
    stopBuildingWhileWaiting();
    const ComponentCallback callback = callback_;  // the owner may replace it meanwhile
    callback(CallbackData{CLICK, this, rt::Record{{"button", selected_}}});
    stopTaps();
    slideTo(closedX_, panelSlide(0), rt::bind(this, &Menu::hidded));
}

void Menu::slideStep()
{
    placeAtPosX();
    onSlide_(posX() - closedX_);
}

void Menu::hidded()
{
    Screen::hidded();
    ServerUpdate::setPause(false);
}

// ---- taps on the open menu

void Menu::addTouchHandlers()
{
    listenToTaps({entries_}, rt::bind(this, &Menu::onEntriesTap));
    listenToTaps({profile_}, rt::bind(this, &Menu::onProfileTap));
    listenToTaps({settings_}, rt::bind(this, &Menu::onSettingsTap));
}

void Menu::onEntriesTap(GestureData& data)
{
    if (moveHighlight(static_cast<int>(data.actualTouchPositionY - entries_->y())))
        closeAfterChoice();
}

void Menu::onProfileTap(GestureData&)
{
    selected_ = MenuButtons::PROFIL;
    closeAfterChoice();
}

void Menu::onSettingsTap(GestureData&)
{
    selected_ = MenuButtons::PARAMETRES;
    closeAfterChoice();
}

// The close reads the choice when it starts: a button tap or a swipe meanwhile
// closes at once with "" and leaves "" for this close too. Further choices before
// it wait for the same close.
void Menu::closeAfterChoice()
{
    const rt::Callback<> close(*this, "Menu::closeAfterChoice", [this] { hide(); });
    if (!rt::juggler().isDelayedCallPending(close.key()))
        rt::juggler().delayedCall(CHOICE_CLOSE_DELAY, close);
}

bool Menu::setMenuButtons(int positionY)
{
    Menu* menu = Single::existing();
    return menu && menu->moveHighlight(positionY);
}

bool Menu::moveHighlight(int positionY)
{
    const std::vector<MenuEntry> entries = entriesOfRole();
    const double rowPixels = units(ROW_HEIGHT);
    if (positionY <= 0 || positionY > rowPixels * static_cast<double>(entries.size()))
        return false;
    // The row k with 80·k·s < positionY <= 80·(k + 1)·s.
    const auto row = static_cast<std::size_t>(std::ceil(positionY / rowPixels)) - 1;
    if (row == highlightRow_)
        return false;
    const MenuEntry& entry = entries[row];
    highlightRow_ = row;
    highlightText_ = upperLabel(entry.highlight) + (entry.highlightBreak ? "<br>" : "");
    if (entries_)
        drawHighlight();
    selected_ = entry.button;
    return true;
}

// ---- teardown

void Menu::destroy()
{
    setVisible(false);
    stopTaps();
    if (const ClipPtr& panel = background())
        panel->removeFromDisplayList();
    for (const ClipPtr& part : parts())
        if (part)
            part->removeFromDisplayList();
    releaseShowParts();
    profile_->destroy();
    settings_->destroy();
    claim_.giveUp();
    Screen::destroy();
}
