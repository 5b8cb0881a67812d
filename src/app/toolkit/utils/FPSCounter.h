#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"

#include <cstdint>
#include <memory>

// A frame-rate meter on the frame events of a display object: every 100 ms it
// shows the measured rate ("58fps") and sends "update". The app itself makes none.
class FPSCounter : public rt::Sprite {
public:
    static constexpr std::int64_t REFRESH_DELAY = 100;  // ms
    static constexpr const char* UPDATE = "update";

    static std::shared_ptr<FPSCounter> create(rt::DisplayObject& frameSource, bool transparent = false);
    // The last rate measured by any meter, 0 before the first measure.
    static int getFps();

    FPSCounter(rt::DisplayObject& frameSource, bool transparent);

private:
    void onFrame(rt::Event& event);

    std::shared_ptr<rt::TextField> field_;
    int frames_ = 0;
    std::int64_t lastMeasure_ = 0;
};
