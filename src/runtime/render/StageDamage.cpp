#include "render/StageDamage.h"

#include "display/Painter.h"
#include "display/RenderMarksAccess.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::detail {
namespace {

std::int64_t area(const QRect& r)
{
    return static_cast<std::int64_t>(r.width()) * r.height();
}

// A mask away from the stage is reached by no walk: its marks are cleared with the
// object it masks, so that its next change reaches that object again.
void clearMarks(const DisplayObject& object)
{
    RenderMarks& marks = RenderMarksAccess::marks(object);
    marks = {false, false, {}, {}, {}};
    if (const auto* container = object.asContainer())
        for (const auto& child : container->children())
            clearMarks(*child);
}

// The drawn bounds cut to the object's mask (nothing when not shown).
Rect maskedToDevice(const DisplayObject& object, const Matrix& toDevice, Rect drawn)
{
    const auto& mask = object.mask();
    if (!mask)
        return drawn;
    if (&mask->root() != &object.root())
        clearMarks(*mask);
    if (drawn.isEmpty())
        return {};
    return drawn.intersected(withEdgeMargin(maskToObject(object, *mask).followedBy(toDevice).mapRect(mask->localBounds())));
}

// A changed pixel of scaled content reaches its neighbours' share of the device
// pixels around it when drawn smoothly.
Rect withSmoothingReach(const Rect& area)
{
    return {area.x - 1, area.y - 1, area.width + 2, area.height + 2};
}

class DamageWalk {
public:
    explicit DamageWalk(Damage& damage) : damage_(damage) {}

    // A branch that did not change itself, but has changes under it.
    void visit(const DisplayObject& object, const Matrix& toDevice, bool shown)
    {
        RenderMarks& marks = RenderMarksAccess::marks(object);
        marks.branchChanged = false;
        damage_.add(marks.lost);
        marks.lost = {};
        if (shown && !marks.changedArea.isEmpty())
            damage_.add(withEdgeMargin(toDevice.mapRect(withSmoothingReach(marks.changedArea))));
        marks.changedArea = {};
        Rect drawn = shown ? withEdgeMargin(toDevice.mapRect(object.contentBounds())) : Rect{};
        if (const auto* container = object.asContainer()) {
            for (const auto& child : container->children()) {
                RenderMarks& childMarks = RenderMarksAccess::marks(*child);
                if (childMarks.changed) {
                    damage_.add(childMarks.drawn);
                    refresh(*child, child->matrix().followedBy(toDevice), shown && drawsItself(*child), *child);
                    damage_.add(childMarks.drawn);
                } else if (childMarks.branchChanged) {
                    visit(*child, child->matrix().followedBy(toDevice), shown && drawsItself(*child));
                }
                drawn = drawn.united(childMarks.drawn);
            }
        }
        marks.drawn = maskedToDevice(object, toDevice, drawn);
    }

    // Works out the drawn marks of a changed branch anew, from `root` down.
    void refresh(const DisplayObject& object, const Matrix& toDevice, bool shown, const DisplayObject& root)
    {
        RenderMarks& marks = RenderMarksAccess::marks(object);
        marks.changed = marks.branchChanged = false;
        marks.lost = marks.changedArea = {};
        // A mask that changed itself made its object change too; one moved with its
        // branch did not.
        if (object.isMask() && &object != &root && !masksWithin(object, root))
            damage_.addWholeStage();
        Rect drawn = shown ? withEdgeMargin(toDevice.mapRect(object.contentBounds())) : Rect{};
        if (const auto* container = object.asContainer()) {
            for (const auto& child : container->children()) {
                refresh(*child, child->matrix().followedBy(toDevice), shown && drawsItself(*child), root);
                drawn = drawn.united(RenderMarksAccess::marks(*child).drawn);
            }
        }
        marks.drawn = maskedToDevice(object, toDevice, drawn);
    }

private:
    // Whether the object that `mask` masks lies in the branch being refreshed, so
    // that its new look is damaged with it.
    static bool masksWithin(const DisplayObject& mask, const DisplayObject& root)
    {
        for (const DisplayObject* node = RenderMarksAccess::maskedBy(mask); node; node = node->parent())
            if (node == &root)
                return true;
        return false;
    }

    Damage& damage_;
};

}  // namespace

QRect pixelsOf(const Rect& bounds)
{
    return QRectF(bounds.x, bounds.y, bounds.width, bounds.height).toAlignedRect();
}

// Antialiased edges spill into the next pixel, and snapped bitmaps move by up to
// half a pixel.
Rect withEdgeMargin(const Rect& bounds)
{
    constexpr double kEdgeMargin = 2;
    if (bounds.isEmpty())
        return {};
    return {bounds.x - kEdgeMargin, bounds.y - kEdgeMargin, bounds.width + 2 * kEdgeMargin, bounds.height + 2 * kEdgeMargin};
}

bool Damage::meets(const QRect& rect) const
{
    return std::any_of(rects_.begin(), rects_.end(), [&](const QRect& r) { return r.intersects(rect); });
}

bool Damage::holds(const QRect& rect) const
{
    const QRect cut = rect.intersected(stage_);
    return std::any_of(rects_.begin(), rects_.end(), [&](const QRect& r) { return r.contains(cut); });
}

void Damage::add(const QRect& rect)
{
    const QRect cut = rect.intersected(stage_);
    if (cut.isEmpty() || wholeStage())
        return;
    rects_.push_back(cut);
    merge();
}

void Damage::add(const Rect& bounds)
{
    if (!bounds.isEmpty())
        add(pixelsOf(bounds));
}

void Damage::addWholeStage()
{
    rects_.assign(1, stage_);
}

QRect Damage::bounds() const
{
    QRect all;
    for (const QRect& r : rects_)
        all = all.united(r);
    return all;
}

// Joins rectangles that meet; past kMaxRects, the two whose join adds least.
void Damage::merge()
{
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects_.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects_.size() && !joined; ++j)
                if (rects_[i].intersects(rects_[j].adjusted(-1, -1, 1, 1))) {
                    rects_[i] = rects_[i].united(rects_[j]);
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    while (rects_.size() > kMaxRects) {
        std::size_t bestI = 0, bestJ = 1;
        std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const std::int64_t growth = area(rects_[i].united(rects_[j])) - area(rects_[i]) - area(rects_[j]);
                if (growth < bestGrowth)
                    bestGrowth = growth, bestI = i, bestJ = j;
            }
        rects_[bestI] = rects_[bestI].united(rects_[bestJ]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    std::int64_t total = 0;
    for (const QRect& r : rects_)
        total += area(r);
    if (static_cast<double>(total) > kWholeShare * static_cast<double>(area(stage_)))
        addWholeStage();
}

void collectDamage(const Stage& stage, Damage& damage, bool everything)
{
    RenderMarks& marks = RenderMarksAccess::marks(stage);
    DamageWalk walk(damage);
    if (everything || marks.changed) {
        // The stage's own change is its colour: every pixel shows it or covers it.
        damage.addWholeStage();
        walk.refresh(stage, Matrix{}, true, stage);
    } else if (marks.branchChanged) {
        walk.visit(stage, Matrix{}, true);
    }
}

}  // namespace rt::detail
