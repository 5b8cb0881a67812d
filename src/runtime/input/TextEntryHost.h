#pragma once

// Internal to the runtime: the native text fields on the stage, between the
// window (keys, presses, drawing) and the fields.

#include "runtime/base/Geometry.h"

#include <string>
#include <vector>

class QPainter;

namespace rt {
class NativeTextField;
}

namespace rt::detail {

// The registry of the native text fields on the stage, in the order they came on
// (the last on top), and of the one with the focus. Each runtime has its own.
class TextEntryHost {
public:
    TextEntryHost() = default;
    TextEntryHost(const TextEntryHost&) = delete;
    TextEntryHost& operator=(const TextEntryHost&) = delete;

    // The running runtime's; fails when none runs. The runtime, which owns it,
    // defines it.
    static TextEntryHost& instance();

    // A key of the window (a Qt key code and the text it types). The focused field
    // takes text, Backspace, Delete, Left, Right, Home and End, and Return when
    // multi-line; true when the field took the key.
    bool keyPressed(int qtKey, const std::string& text);
    // A press at a stage point: focuses the topmost visible field under it and gives
    // true, or takes the focus away and gives false when no field is there.
    bool pointerPressed(Point stagePoint);
    // Draws each visible field over the stage in its viewport: its text, or bullets
    // when masked, and a caret in the focused one. The painter is in stage pixels.
    void paintOverlay(QPainter& painter) const;
    // The viewports of the fields it draws.
    std::vector<Rect> shownAreas() const;

    // Stage pixels whose look changed since the last frame: where fields that changed
    // show or showed. Taking it starts afresh.
    void damage(const Rect& area);
    Rect takeDamage();
    bool hasDamage() const { return !damage_.isEmpty(); }

    // Types into the focused field as a keyboard would (the test driver).
    void typeText(const std::string& text);
    void clearFocus();
    // Takes every field off the stage (the runtime ends).
    void clear();

    NativeTextField* focused() const { return focused_; }

    // For the fields themselves.
    void add(NativeTextField& field);
    void remove(NativeTextField& field);
    // Moves the focus, sending "focusOut" to the field that loses it, then "focusIn".
    void setFocus(NativeTextField* field);
    // Forgets a field that is going away: no event.
    void forget(NativeTextField& field);

private:
    void paintField(QPainter& painter, const NativeTextField& field) const;

    std::vector<NativeTextField*> fields_;
    NativeTextField* focused_ = nullptr;
    Rect damage_;
};

}  // namespace rt::detail
