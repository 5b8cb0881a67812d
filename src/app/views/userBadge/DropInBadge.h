#pragma once

#include "toolkit/blittingAPI/display/Clip.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/MovieClip.h"

#include <string>

// What the three drop-in badges share: at most one clip of their symbol at a time
// (the symbol at the app scale in a wrapper, kept editable as the clip's `mc` and
// `spr`), its drop from above the screen's top edge to its place under a header,
// and its fade out.
class DropInBadge : public rt::Trackable {
public:
    static constexpr double DROP_DELAY = 0.1;
    static constexpr double DROP_TIME = 0.4;
    static constexpr double FADE_TIME = 0.3;
    // Where a badge settles when its caller names no place, in design units.
    static constexpr double DEFAULT_DESTINATION = 100;

    explicit DropInBadge(std::string symbol);
    ~DropInBadge() override;

    // The badge's clip, or nullptr while none is built.
    const ClipPtr& clip() const { return clip_; }
    // True while the clip's top edge lies below the screen's top edge: the badge is
    // down or well on its way down.
    bool isDown() const { return clip_ && clip_->y() > 0; }
    // True from `fadeOut` until the clip is gone or dropped in again.
    bool isFading() const { return fading_; }
    // The symbol to write the texts into, building the clip when there is none.
    rt::MovieClip& symbol();

    // Repaints the clip, places it centred and wholly above the screen, adds it to
    // the stage at `displayListIndex` (on top for -1 or out of range) and, after
    // DROP_DELAY, moves it down to `y` pixels in DROP_TIME with a back ease-out;
    // `landed` runs when it is there. A drop under way starts again from the top.
    void dropIn(double y, int displayListIndex, rt::Callback<> landed = {});
    // Fades the clip out in FADE_TIME, then destroys it; nothing without a clip.
    void fadeOut();

private:
    void release();

    std::string symbol_;
    ClipPtr clip_;
    bool fading_ = false;
};
