#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/display/MovieClip.h"

#include <cstdint>
#include <string>

// The app's large button (the symbol LargeButtonGraph, 640 units wide, its body
// centred) as a clip at the app scale, for the dialogs that show one. Labels are
// shown as given: callers upper-case them.
class LargeButton {
public:
    static constexpr const char* SYMBOL = "LargeButtonGraph";
    static constexpr const char* TEXT = "texte_txt";
    static constexpr const char* BODY = "background_mc";
    // The body's frames: the accent of a main action, and the grey of a secondary
    // one (cancel), whose label is dark.
    static constexpr int PRIMARY_FRAME = 1, SECONDARY_FRAME = 3;
    static constexpr std::uint32_t PRIMARY_TEXT = 0xFFFFFF, SECONDARY_TEXT = 0x3A4444;
    enum class Look { Primary, Secondary };

    LargeButton() = delete;

    // The button at its released look; without its body only the label's pixels
    // are drawn, so only they take taps.
    static ClipPtr make(const std::string& label, bool withBody = true, Look look = Look::Primary);
    // Gives a symbol of the button the body and label colour of `look`.
    static void setLook(rt::MovieClip& symbol, Look look);
    // A new label, repainted into the button's bitmap, which keeps its size.
    static void relabel(Clip& button, const std::string& label);
};
