/*
 * Sets up the stage and keeps its frame rate within 1 to 120.
 */
#include "runtime/display/Stage.h"

#include <algorithm>

namespace rt {

Stage::Stage(int width, int height) : width_(width), height_(height)
{
    setName("stage");
}

void Stage::setFrameRate(int fps)
{
    frameRate_ = std::clamp(fps, 1, 120);
    // The listener gets the clamped rate, so 0 reaches it as 1.
    if (frameRateListener_)
        frameRateListener_(frameRate_);
}

}  // namespace rt
