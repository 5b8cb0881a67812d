#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include <string>

// The parts the people and job-function selectors share: the panel and its list
// area, OK, the separate-users toggle and its information panel.
namespace SelectorParts {

inline constexpr const char* PANEL_SYMBOL = "UserSelectorListGraph";
inline constexpr const char* OK_SYMBOL = "SmallButtonGraph";
inline constexpr const char* TOGGLE_SYMBOL = "DissociateUsersSelectorGraph";
inline constexpr const char* INFOS_SYMBOL = "DissociateUsersInfosGraph";
// Panel parts.
inline constexpr const char* MAIN_TITLE = "mainTitle_mc";
inline constexpr const char* ALL = "allUsersSelector_mc";
inline constexpr const char* SEARCH = "searchField_mc";
inline constexpr const char* LIST_TITLE = "listTitle_mc";
inline constexpr const char* LIST_TITLE_TEXT = "listTitle_txt";
inline constexpr const char* ARROW_BACK = "arrowBack_mc";
// Design units.
inline constexpr double PANEL_Y = 100, LIST_X = 30, LIST_Y = 302;
inline constexpr double BAND_HEIGHT = 120, BAND_CORNER = 150;
inline constexpr double TOGGLE_FLIP_X = 520, TOGGLE_INFO_X = 120;
// Seconds.
inline constexpr double FADE_DELAY = 0.1, FADE_TIME = 0.3;

// 90 design units on screens under 1130 pixels high, which raise the panel and the list.
double correction(double fullScreenHeight);

struct Panel {
    ClipPtr panel;     // the panel, redrawn from its symbol
    ClipPtr listArea;  // never shown: its bounds are the list's, its pixels the rows' mask
};
// The panel with its title and select-all label, the list area taken out of it.
Panel makePanel(const std::string& title, const std::string& allLabel, double correction);
// Redraws the panel with the select-all mark at its state.
void redrawPanel(Clip& panel, bool allTicked);
// OK, centred, its top 25 units below the list area.
ClipPtr makeOkButton(const Clip& listArea);
// The toggle, centred over the list area's foot, at frame 2 when on.
ClipPtr makeToggle(const Clip& listArea, bool on);
void setToggle(Clip& toggle, bool on);
// The information panel at the stage's top-left corner, on top.
ClipPtr openInfos();
// Fades a clip in on top of the stage (0.3 s after 0.1 s).
void fadeIn(Clip& clip);

}  // namespace SelectorParts
