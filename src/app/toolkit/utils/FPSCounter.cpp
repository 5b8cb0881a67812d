/*
 * Counts the frame events of a display object and, once more than REFRESH_DELAY ms have passed,
 * turns the count into a rate, shows it and dispatches UPDATE. The last rate is one variable for
 * the whole program, so with several meters the latest measure wins.
 */
#include "toolkit/utils/FPSCounter.h"

#include "runtime/app/Runtime.h"
#include "runtime/events/EventTypes.h"

namespace {
int lastFps = 0;
constexpr double kHeight = 30;
constexpr double kWidth = 80;
}  // namespace

std::shared_ptr<FPSCounter> FPSCounter::create(rt::DisplayObject& frameSource, bool transparent)
{
    return std::make_shared<FPSCounter>(frameSource, transparent);
}

FPSCounter::FPSCounter(rt::DisplayObject& frameSource, bool transparent) : field_(std::make_shared<rt::TextField>())
{
    // The white background is added before the field, so that the text is drawn over it.
    if (!transparent)
        addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::create(static_cast<int>(kWidth), static_cast<int>(kHeight),
                                                                     false, 0xFFFFFF)));
    rt::TextFormat format;
    format.size = 16;
    field_->setDefaultTextFormat(format);
    field_->setWidth(kWidth);
    field_->setHeight(kHeight);
    addChild(field_);
    frameSource.addEventListener(rt::events::ENTER_FRAME, rt::bind(this, &FPSCounter::onFrame));
}

int FPSCounter::getFps()
{
    return lastFps;
}

void FPSCounter::onFrame(rt::Event&)
{
    ++frames_;
    const std::int64_t now = rt::Runtime::current().getTimer();
    const std::int64_t elapsed = now - lastMeasure_;
    // Exactly 100 ms still waits for the next frame, and the division below never meets a zero.
    if (elapsed <= REFRESH_DELAY)
        return;
    // 7 frames in 120 ms give 7000 / 120 = 58. The rate is stored and the count restarted before
    // the event goes out, so a listener that calls `getFps` reads the new value.
    lastFps = static_cast<int>(frames_ * 1000 / elapsed);
    field_->setText(std::to_string(lastFps) + "fps");
    frames_ = 0;
    lastMeasure_ = now;
    rt::Event update(UPDATE);
    dispatchEvent(update);
}
