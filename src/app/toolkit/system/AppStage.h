#pragma once

#include "runtime/display/Stage.h"

// The stage the app draws on and its design scale, for every view: the app's entry
// sets the stage at start-up. It also holds the frame rate the app asks for (the
// app's own pause, and whether the app is in the foreground).
class AppStage {
public:
    static constexpr int MAX_FPS = 60;
    static constexpr int MIN_FPS = 3;
    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double DESIGN_HEIGHT = 1136;

    // Everything is class-wide: no instance is ever made.
    AppStage() = delete;

    // The root of the display list; nullptr before start-up.
    static rt::Stage* stage() { return stage_; }
    // The stage for code that cannot work without one; fails naming `place` when
    // there is none.
    static rt::Stage& requireStage(const char* place);
    static void setStage(rt::Stage* stage) { stage_ = stage; }
    // Full-screen width / 640, read anew each time.
    static double scale();

    static bool IN_FOCUS() { return inFocus_; }
    static void setInFocus(bool inFocus) { inFocus_ = inFocus; }

    // True puts the frame rate at MIN_FPS, false at MAX_FPS.
    static bool pause() { return pause_; }
    static void setPause(bool paused);

private:
    static inline rt::Stage* stage_ = nullptr;
    static inline bool inFocus_ = true;
    static inline bool pause_ = false;
};
