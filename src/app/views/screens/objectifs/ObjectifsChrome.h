#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

// The parts that the two objectives screens share.
namespace ObjectifsChrome {

inline constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
inline constexpr const char* HEADER_LINE_SYMBOL = "ObjectifsOrangeLineGraph";
inline constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";
inline constexpr const char* TITLE_LABEL = "menu-objectifs";

// The header titled "menu-objectifs" in capitals, at the app scale; with the line, the
// orange line under it, both rendered as one clip.
ClipPtr header(bool withLine);
// The background stretched to the screen's width, its height scaled alike, smoothed.
ClipPtr background();

}  // namespace ObjectifsChrome
