#pragma once

// Internal to the runtime: the stage's frames, composed where they changed.

#include "runtime/display/Stage.h"
#include "runtime/render/FrameMeter.h"

#include <QImage>
#include <QRect>

namespace rt::detail {

// Keeps the last frame of a stage and brings it up to date: a frame in which
// nothing changed composes nothing, and one in which little changed composes that
// part again. Its frames look exactly like renderStageImage's.
//
// The composer owns the change marks of the stage's display list (it clears them);
// one composer per stage.
class FrameComposer {
public:
    // Composes what changed since the last call (everything the first time); false
    // when nothing had, and the last frame stands.
    bool compose(const Stage& stage);
    // Whether `compose` would draw anything: the first frame, a change on the stage
    // or in a native text field.
    bool pending(const Stage& stage) const;

    // The last frame composed; the buffer is reused from frame to frame.
    const QImage& frame() const { return frame_; }
    // The stage pixels that the last composed frame drew.
    const QRect& changedArea() const { return changedArea_; }
    const FrameMeter& meter() const { return meter_; }

private:
    void composeArea(const Stage& stage, const QRect& area);
    void composeInBands(const Stage& stage, const QRect& area, int bands);

    QImage frame_;
    QRect changedArea_;
    FrameMeter meter_;
};

}  // namespace rt::detail
