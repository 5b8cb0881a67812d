/*
 * Gives static access to the one living AppStage, with defaults when there is none, and ties the
 * frame rate to the app's pause.
 */
#include "toolkit/system/AppStage.h"

#include <stdexcept>
#include <string>

AppStage& AppStage::require(const char* place)
{
    AppStage* appStage = current();
    if (!appStage)
        throw std::logic_error(std::string(place) + ": the app has no stage (no AppStage lives)");
    return *appStage;
}

rt::Stage* AppStage::stage()
{
    AppStage* appStage = current();
    return appStage ? &appStage->stage_ : nullptr;
}

double AppStage::scale()
{
    // A full-screen width of 1280 gives 1280 / 640 = 2.0; without a stage the scale is 1.0.
    const rt::Stage* s = stage();
    return s ? s->fullScreenWidth() / DESIGN_WIDTH : 1.0;
}

bool AppStage::IN_FOCUS()
{
    const AppStage* appStage = current();
    return appStage ? appStage->inFocus_ : true;
}

bool AppStage::pause()
{
    const AppStage* appStage = current();
    return appStage && appStage->pause_;
}

void AppStage::setPause(bool paused)
{
    pause_ = paused;
    stage_.setFrameRate(paused ? MIN_FPS : MAX_FPS);
}
