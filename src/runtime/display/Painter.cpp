#include "display/Painter.h"

#include "base/PaintContext.h"
#include "display/ColorMatrixFilter.h"
#include "display/RenderMarksAccess.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace rt::detail {
namespace {

// A walk of part of the stage: which objects it may pass over.
class AreaWalk {
public:
    explicit AreaWalk(const StageArea& area) : area_(area), underCover_(area.cover != nullptr) {}

    // False for an object that draws nothing in the area: outside it, or under the
    // cover. The cover's ancestors are walked, but their own content lies under it.
    bool walks(const DisplayObject& object)
    {
        if (area_.boundsKnown) {
            const Rect& drawn = RenderMarksAccess::marks(object).drawn;
            if (drawn.isEmpty() || !QRectF(drawn.x, drawn.y, drawn.width, drawn.height).intersects(area_.area))
                return false;
        }
        if (!underCover_)
            return true;
        if (&object == area_.cover) {
            underCover_ = false;
            return true;
        }
        const auto* container = object.asContainer();
        return container && container->contains(*area_.cover);
    }

    // Until the cover is reached, everything drawn lies under it.
    bool underCover() const { return underCover_; }

private:
    const StageArea& area_;
    bool underCover_;
};

void paintLayered(QPainter& painter, const DisplayObject& object, bool smoothing, AreaWalk* walk);

void paintTree(QPainter& painter, const DisplayObject& object, bool smoothing, AreaWalk* walk)
{
    if (!walk || !walk->underCover()) {
        PaintContext ctx(painter, smoothing);
        painter.save();
        object.paintContent(ctx);
        painter.restore();
    }
    const auto* container = object.asContainer();
    if (!container)
        return;
    for (const auto& child : container->children()) {
        const DisplayObject& c = *child;
        if (!drawsItself(c) || (walk && !walk->walks(c)))
            continue;
        // Only the transform and opacity change here: they are put back by hand.
        const QTransform transform = painter.transform();
        const qreal opacity = painter.opacity();
        painter.setTransform(toQt(c.matrix()) * transform);
        painter.setOpacity(opacity * std::min(1.0, c.alpha()));
        paintLayered(painter, c, smoothing, walk);
        painter.setOpacity(opacity);
        painter.setTransform(transform);
    }
}

// Masks and filters work on the object drawn alone: draw it into a layer the size
// of its device bounds (cut to the target), mask and filter the layer, then put it.
// The layer is whole even when only part of it shows, so that its pixels are the
// same whatever part of the stage is composed.
void paintThroughLayer(QPainter& painter, const DisplayObject& object, bool smoothing)
{
    const QTransform toDevice = painter.transform();
    const Rect local = object.localBounds();
    QRect area = toDevice.mapRect(QRectF(local.x, local.y, local.width, local.height)).toAlignedRect();
    if (painter.device())
        area = area.intersected(QRect(0, 0, painter.device()->width(), painter.device()->height()));
    if (area.isEmpty())
        return;

    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QTransform layerTransform = toDevice * QTransform::fromTranslate(-area.x(), -area.y());
    {
        QPainter lp(&layer);
        lp.setRenderHints(painter.renderHints());
        lp.setTransform(layerTransform);
        paintTree(lp, object, smoothing, nullptr);
    }
    if (const auto& mask = object.mask()) {
        QImage maskLayer(area.size(), QImage::Format_ARGB32_Premultiplied);
        maskLayer.fill(Qt::transparent);
        {
            QPainter mp(&maskLayer);
            mp.setRenderHints(painter.renderHints());
            mp.setTransform(toQt(maskToObject(object, *mask)) * layerTransform);
            paintTree(mp, *mask, smoothing, nullptr);
        }
        QPainter lp(&layer);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.drawImage(0, 0, maskLayer);
    }
    for (const auto& filter : object.filters())
        applyColorMatrixInPlace(layer, filter);

    const QTransform transform = painter.transform();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), layer);
    painter.setTransform(transform);
}

void paintLayered(QPainter& painter, const DisplayObject& object, bool smoothing, AreaWalk* walk)
{
    if (object.mask() || !object.filters().empty())
        paintThroughLayer(painter, object, smoothing);
    else
        paintTree(painter, object, smoothing, walk);
}

}  // namespace

Matrix maskToObject(const DisplayObject& object, const DisplayObject& mask)
{
    return mask.parent() ? mask.concatenatedMatrix().followedBy(object.concatenatedMatrix().inverted())
                         : mask.matrix().followedBy(object.matrix().inverted());
}

bool drawsItself(const DisplayObject& object)
{
    return object.visible() && object.alpha() > 0 && !object.isMask();
}

void paintObject(QPainter& painter, const DisplayObject& object, bool smoothing)
{
    if (!drawsItself(object))
        return;
    painter.save();
    painter.setTransform(toQt(object.matrix()) * painter.transform());
    painter.setOpacity(painter.opacity() * std::min(1.0, object.alpha()));
    paintLayered(painter, object, smoothing, nullptr);
    painter.restore();
}

void paintContents(QPainter& painter, const DisplayObject& object, bool smoothing)
{
    paintLayered(painter, object, smoothing, nullptr);
}

void paintStageArea(QPainter& painter, const Stage& stage, const StageArea& area)
{
    AreaWalk walk(area);
    painter.save();
    painter.setClipRect(area.area);
    paintLayered(painter, stage, true, &walk);
    painter.restore();
}

}  // namespace rt::detail
