#include "render/CleanCuts.h"

#include "display/Painter.h"
#include "display/RenderMarksAccess.h"
#include "input/TextEntryHost.h"
#include "render/OpaqueCover.h"

namespace rt::detail {
namespace {

bool cutsCleanly(const DisplayObject& object, const Matrix& toDevice)
{
    if (object.contentBounds().isEmpty())
        return true;
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    return bitmap && wholePixelOrigin(*bitmap, toDevice).has_value();
}

bool isLayered(const DisplayObject& object)
{
    return object.mask() || !object.filters().empty();
}

// Calls `visit(object, toDevice, drawn)` for each drawn object whose drawn bounds
// meet `meets`, from the top of the stage down into containers; `visit` says
// whether to go on into the object's children.
template <class Meets, class Visit>
void forDrawnObjects(const DisplayObject& parent, const Matrix& toDevice, const Meets& meets, const Visit& visit)
{
    const auto* container = parent.asContainer();
    if (!container)
        return;
    for (const auto& child : container->children()) {
        if (!drawsItself(*child))
            continue;
        const QRect drawn = pixelsOf(RenderMarksAccess::marks(*child).drawn);
        if (drawn.isEmpty() || !meets(drawn))
            continue;
        const Matrix childToDevice = child->matrix().followedBy(toDevice);
        if (visit(*child, childToDevice, drawn))
            forDrawnObjects(*child, childToDevice, meets, visit);
    }
}

// Adds `drawn` to the damage when the damage cuts into it; true when it grew.
bool widenOver(Damage& damage, const QRect& drawn)
{
    if (!damage.meets(drawn) || damage.holds(drawn))
        return false;
    damage.add(drawn);
    return true;
}

}  // namespace

void widenOverCutDrawings(const Stage& stage, Damage& damage)
{
    const auto meets = [&](const QRect& drawn) { return damage.meets(drawn); };
    // Each growth may reach further drawings.
    for (bool grew = true; grew && !damage.wholeStage();) {
        grew = false;
        forDrawnObjects(stage, Matrix{}, meets, [&](const DisplayObject& object, const Matrix& toDevice, const QRect& drawn) {
            // A layer is drawn whole and put on whole pixels.
            if (isLayered(object))
                return false;
            if (!cutsCleanly(object, toDevice))
                grew = widenOver(damage, drawn) || grew;
            return true;
        });
        for (const Rect& field : TextEntryHost::instance().shownAreas())
            grew = widenOver(damage, pixelsOf(withEdgeMargin(field))) || grew;
    }
}

bool cutsCleanlyThroughout(const Stage& stage, const QRect& area)
{
    bool clean = true;
    const auto meets = [&](const QRect& drawn) { return clean && drawn.intersects(area); };
    forDrawnObjects(stage, Matrix{}, meets, [&](const DisplayObject& object, const Matrix& toDevice, const QRect&) {
        clean = !isLayered(object) && cutsCleanly(object, toDevice);
        return clean;
    });
    return clean;
}

}  // namespace rt::detail
