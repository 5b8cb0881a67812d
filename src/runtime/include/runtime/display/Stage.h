#pragma once

#include "runtime/display/DisplayObjectContainer.h"

#include <cstdint>
#include <functional>

namespace rt {

// The root of the display list: the full screen, in device pixels.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Full-screen size: the same as the stage size on a phone held in portrait.
    int fullScreenWidth() const { return width_; }
    int fullScreenHeight() const { return height_; }

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { change(color_, rgb); }

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps);
    // The runtime's frame clock follows the stage's frame rate.
    void onFrameRateChange(std::function<void(int)> listener) { frameRateListener_ = std::move(listener); }

    // Where the pointer was last seen, in stage pixels.
    Point pointer() const { return pointer_; }
    void setPointer(Point p) { pointer_ = p; }

private:
    int width_;
    int height_;
    std::uint32_t color_ = 0x000000;
    int frameRate_ = 60;
    Point pointer_;
    std::function<void(int)> frameRateListener_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
