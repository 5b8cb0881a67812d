#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include <string>

// The app's large button (the symbol LargeButtonGraph, 640 units wide, its body
// centred) as a clip at the app scale, for the dialogs that show one. Labels are
// shown as given: callers upper-case them.
class LargeButton {
public:
    static constexpr const char* SYMBOL = "LargeButtonGraph";
    static constexpr const char* TEXT = "texte_txt";
    static constexpr const char* BODY = "background_mc";

    LargeButton() = delete;

    // The button at its released look; without its body only the label's pixels
    // are drawn, so only they take taps.
    static ClipPtr make(const std::string& label, bool withBody = true);
    // A new label, repainted into the button's bitmap, which keeps its size.
    static void relabel(Clip& button, const std::string& label);
};
