#pragma once

// Internal to the runtime: what changed on the stage since the last frame.

#include "runtime/display/Stage.h"

#include <QRect>

#include <vector>

namespace rt::detail {

// The stage pixels to compose again: a few rectangles, or the whole stage once they
// would cover most of it. Rectangles that meet are joined.
class Damage {
public:
    static constexpr int kMaxRects = 4;
    // Beyond this share of the stage, composing it all costs less than the parts.
    static constexpr double kWholeShare = 0.5;

    explicit Damage(QRect stage) : stage_(stage) {}

    // Adds a rectangle, cut to the stage.
    void add(const QRect& rect);
    // Adds stage-space bounds, grown to whole pixels.
    void add(const Rect& bounds);
    void addWholeStage();

    bool empty() const { return rects_.empty(); }
    // Whether a rectangle shares pixels with the damage, or lies inside one of its
    // rectangles.
    bool meets(const QRect& rect) const;
    bool holds(const QRect& rect) const;
    bool wholeStage() const { return rects_.size() == 1 && rects_.front() == stage_; }
    const std::vector<QRect>& rects() const { return rects_; }
    // The one rectangle around all of it.
    QRect bounds() const;

private:
    void merge();

    QRect stage_;
    std::vector<QRect> rects_;
};

// Reads and clears the display list's change marks: where changed objects were
// drawn last frame and where they draw now goes to `damage`, and every drawn mark
// is brought up to date. With `everything`, the whole stage is damaged and every
// mark is worked out anew (the marks may be stale). When a change's reach is
// unsure (a mask moved with a branch the masked object is not in) the whole stage
// counts as damaged.
void collectDamage(const Stage& stage, Damage& damage, bool everything);

// The whole pixels that stage-space bounds touch.
QRect pixelsOf(const Rect& bounds);
// Bounds grown by what antialiased edges and snapped bitmaps may reach past them.
Rect withEdgeMargin(const Rect& bounds);

}  // namespace rt::detail
