#include "toolkit/system/AppStage.h"

#include <stdexcept>
#include <string>

rt::Stage& AppStage::requireStage(const char* place)
{
    if (!stage_)
        throw std::logic_error(std::string(place) + ": the app has no stage (AppStage::setStage)");
    return *stage_;
}

double AppStage::scale()
{
    return stage_ ? stage_->fullScreenWidth() / DESIGN_WIDTH : 1.0;
}

void AppStage::setPause(bool paused)
{
    pause_ = paused;
    if (stage_)
        stage_->setFrameRate(paused ? MIN_FPS : MAX_FPS);
}
