#pragma once

#include "toolkit/utils/SingleInstance.h"

#include "runtime/display/Stage.h"

// The stage the app draws on and its design scale, for every view, and the frame rate
// the app asks for (the app's own pause, and whether the app is in the foreground).
// One AppStage at a time holds them, made by the app's entry on the runtime's stage;
// the statics read that one, and give the defaults (no stage, in focus, no pause)
// when there is none.
class AppStage {
public:
    static constexpr int MAX_FPS = 60;
    static constexpr int MIN_FPS = 3;
    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double DESIGN_HEIGHT = 1136;

    // A second AppStage fails with this while one lives.
    static constexpr const char* SECOND_INSTANCE_ERROR = "AppStage: the app draws on one stage at a time";

    explicit AppStage(rt::Stage& stage) : stage_(stage) {}
    AppStage(const AppStage&) = delete;
    AppStage& operator=(const AppStage&) = delete;

    // The one that lives, or nullptr.
    static AppStage* current() { return SingleInstance<AppStage>::existing(); }
    // The one that lives, for code that cannot work without it; fails naming `place`
    // when there is none.
    static AppStage& require(const char* place);

    // The root of the display list; nullptr when no AppStage lives.
    static rt::Stage* stage();
    // As `require`, for its stage.
    static rt::Stage& requireStage(const char* place) { return require(place).stage_; }
    // Full-screen width / 640, read anew each time.
    static double scale();

    static bool IN_FOCUS();
    void setInFocus(bool inFocus) { inFocus_ = inFocus; }

    // True puts the frame rate at MIN_FPS, false at MAX_FPS.
    static bool pause();
    void setPause(bool paused);

private:
    rt::Stage& stage_;
    bool inFocus_ = true;
    bool pause_ = false;
    SingleInstance<AppStage>::Claim claim_{this};
};
