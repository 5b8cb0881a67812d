#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"

#include <cstddef>
#include <string>
#include <vector>

// The side menu: a panel that slides in from the left over the dashboard and pushes
// the screen on display aside, with one entry per main area of the role, a profile
// button and, for the head of the circle, a settings button. It is reached only from
// a dashboard (`visible`), by its open/close button or a horizontal swipe. Every close
// reports {type "click", button} to the owner, at its start: the entry or button
// chosen (a value of MenuButtons), or "" when the menu closed
// without a choice. The poll is paused from the opening to the end of the close.
//
// The menu the static operations act on is the last one constructed, until it is
// destroyed; without one they do nothing.
class Menu : public Screen {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* PANEL_SYMBOL = "MenuGraph";
    static constexpr const char* ENTRIES_SYMBOL = "MenuButtonsGraph";
    static constexpr const char* PROFILE_SYMBOL = "BtnProfileGraph";
    static constexpr const char* SETTINGS_SYMBOL = "BtnParamsGraph";

    // Design units.
    static constexpr double ROW_HEIGHT = 80;
    static constexpr double ENTRIES_TOP = 320;
    static constexpr double ENTRIES_TOP_SHORT = 300;
    static constexpr double BUTTONS_ABOVE_BOTTOM = 30;
    static constexpr double PROFILE_LEFT = 40;
    static constexpr double SETTINGS_LEFT = 185;
    static constexpr double OPEN_CLOSE_LEFT = 325;

    // Seconds.
    static constexpr double OPEN_DELAY = 0.1;
    static constexpr double SLIDE_TIME = 0.2;
    static constexpr double CHOICE_CLOSE_DELAY = 0.2;
    static constexpr double BUTTON_FADE_TIME = 0.1;

    // The open/close button is pool clip 8; the panel and the entries are drawn at
    // each opening and freed once the menu is closed. The entries are those of the
    // signed-in user's role. Sends no "ready".
    explicit Menu(ComponentCallback callback = {});

    // The menu the static operations act on, or nullptr.
    static Menu* menu();
    // True shows the open/close button and lets the button and the swipes open and
    // close the menu; false takes them away (an open menu stays open).
    static void visible(bool b = true);
    // Moves the highlight to the entry under `positionY` (pixels from the top of the
    // entries), open or closed, and makes it the choice the next close reports. False, and nothing
    // changes, at or above the top, below the role's last entry, on the entry
    // already highlighted, or without a menu.
    static bool setMenuButtons(int positionY);

    // Draws the panel and the entries, then opens the menu; the direction is not used.
    void show(const std::string& from = "") override;
    // Reports the current choice, then closes the menu; the direction is not used.
    void hide(const std::string& to = "") override;
    // Frees the menu's own clips and every handler it registered, and takes the pool's
    // panel and button off the stage: nothing of this menu runs any more.
    void destroy() override;

    // The slide position in pixels: minus the panel's width when closed, 0 when open.
    double posX() const { return Screen::posX(); }
    // The panel's width in pixels, drawn or not.
    double panelWidth() const { return -closedX_; }
    // The choice the next close reports.
    const std::string& selectedButton() const { return selected_; }
    // The screen manager's handler of the choices.
    const ComponentCallback& callback() const { return callback_; }
    // Hears the panel's offset from closed (pixels) at every step of a slide, so that
    // the owner moves the screen on display aside with it.
    void setOnSlide(rt::Callback<double> onSlide) { onSlide_ = std::move(onSlide); }

    // The panel and the entries: nullptr while the menu is closed.
    const ClipPtr& panel() const { return background(); }
    const ClipPtr& entries() const { return entries_; }
    const ClipPtr& openCloseButton() const { return button_; }
    const ClipPtr& profileButton() const { return profile_; }
    const ClipPtr& settingsButton() const { return settings_; }

protected:
    // The clips that come and go with the panel: entries, profile and settings buttons.
    std::vector<ClipPtr> parts() const override;
    // The panel, then the entries, drawn during the opening's delay.
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void hidded() override;
    // Places the menu and pushes the screen on display aside by as much of the panel
    // as shows.
    void slideStep() override;
    void stackBuiltParts() override;

private:
    void drawEntries();
    void drawHighlight();
    void layOut();
    void placeAtPosX() const;
    bool moveHighlight(int positionY);
    void setVisible(bool b);
    void closeAfterChoice();

    void onOpenCloseTap(GestureData& data);
    void onSwipe(GestureData& data);
    void onUnswipe(GestureData& data);
    void onEntriesTap(GestureData& data);
    void onProfileTap(GestureData& data);
    void onSettingsTap(GestureData& data);

    ComponentCallback callback_;
    ClipPtr button_;
    ClipPtr entries_;
    ClipPtr profile_;
    ClipPtr settings_;
    rt::Callback<double> onSlide_;
    double closedX_ = 0;
    std::string selected_;
    // The highlighted entry, kept while the entries are not drawn.
    std::size_t highlightRow_ = 0;
    std::string highlightText_;
    SingleInstance<Menu>::LastBuilt claim_{this};
};
