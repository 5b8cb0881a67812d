/*
 * Searches the display list for one bitmap that hides a whole area, so that what lies under it
 * need not be drawn. The search walks depth first from the topmost child, carrying the matrix to
 * device space down the branch, and stops at the first bitmap that passes. wholePixelOrigin
 * supplies the placement test that bitmapCovers builds on.
 */
#include "render/OpaqueCover.h"

#include "base/PaintContext.h"
#include "display/BitmapDataAccess.h"
#include "display/Painter.h"
#include "display/RenderMarksAccess.h"

#include <cmath>

namespace rt::detail {
namespace {

bool isWhole(double v)
{
    return std::floor(v) == v;
}

bool bitmapCovers(const Bitmap& bitmap, const Matrix& toDevice, const QRect& area)
{
    const BitmapDataPtr& data = bitmap.bitmapData();
    if (!data || data->disposed())
        return false;
    const auto origin = wholePixelOrigin(bitmap, toDevice);
    // A 100 by 50 bitmap landing at (10, 10) covers x 10 to 109, so an area starting at x 9 fails.
    // Opacity is asked last, after the cheap geometry.
    return origin && QRect(*origin, QSize(data->width(), data->height())).contains(area) && BitmapDataAccess::isOpaque(*data);
}

class CoverSearch {
public:
    CoverSearch(const QRect& area, bool boundsKnown) : area_(area), boundsKnown_(boundsKnown) {}

    // Children are drawn over their parent's content, the later over the earlier:
    // look from the top down.
    const DisplayObject* inChildren(const DisplayObject& parent, const Matrix& toDevice) const
    {
        const auto* container = parent.asContainer();
        if (!container)
            return nullptr;
        const auto& children = container->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (const DisplayObject* found = in(**child, toDevice))
                return found;
        return nullptr;
    }

private:
    const DisplayObject* in(const DisplayObject& object, const Matrix& parentToDevice) const
    {
        // Anything shown through alpha or a layer may let what lies under it through.
        if (!drawsItself(object) || object.alpha() < 1 || object.mask() || !object.filters().empty())
            return nullptr;
        // A bitmap that fills the area has drawn bounds around it, and a parent's bounds include
        // its children's, so a branch with smaller bounds can be skipped whole. Stale marks could
        // hide a real cover, hence the flag.
        if (boundsKnown_) {
            const Rect& drawn = RenderMarksAccess::marks(object).drawn;
            if (!QRectF(drawn.x, drawn.y, drawn.width, drawn.height).contains(QRectF(area_)))
                return nullptr;
        }
        const Matrix toDevice = object.matrix().followedBy(parentToDevice);
        // Children lie above the object's own content, so they are asked before the object itself.
        if (const DisplayObject* found = inChildren(object, toDevice))
            return found;
        const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
        return bitmap && bitmapCovers(*bitmap, toDevice, area_) ? bitmap : nullptr;
    }

    QRect area_;
    bool boundsKnown_;
};

}  // namespace

std::optional<QPoint> wholePixelOrigin(const Bitmap& bitmap, const Matrix& toDevice)
{
    // The test runs on the placement after pixel snapping, since that is where the pixels land.
    const QTransform placed = bitmapPlacement(toQt(toDevice), bitmap.pixelSnapping());
    if (placed.type() > QTransform::TxTranslate || !isWhole(placed.dx()) || !isWhole(placed.dy()))
        return std::nullopt;
    return QPoint(static_cast<int>(placed.dx()), static_cast<int>(placed.dy()));
}

const DisplayObject* findOpaqueCover(const Stage& stage, const QRect& area, bool boundsKnown)
{
    // A mask or filter on the stage affects everything below it, and inChildren does not check the
    // parent it starts from.
    if (stage.mask() || !stage.filters().empty())
        return nullptr;
    return CoverSearch(area, boundsKnown).inChildren(stage, Matrix{});
}

}  // namespace rt::detail
