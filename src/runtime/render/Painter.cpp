#include "render/Painter.h"

#include "detail/PaintContext.h"
#include "render/ColorMatrixFilter.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <cmath>

namespace rt::detail {
namespace {

void paintTree(QPainter& painter, const DisplayObject& object, bool smoothing)
{
    PaintContext ctx(painter, smoothing);
    painter.save();
    object.paintContent(ctx);
    painter.restore();
    if (const auto* container = object.asContainer())
        for (const auto& child : container->children())
            paintObject(painter, *child, smoothing);
}

// Where the mask lies in the masked object's own space: its place in the display
// list when it is on one, else its transform counted from the masked object's parent.
QTransform maskToObject(const DisplayObject& object, const DisplayObject& mask)
{
    const Matrix m = mask.parent() ? mask.concatenatedMatrix().followedBy(object.concatenatedMatrix().inverted())
                                   : mask.matrix().followedBy(object.matrix().inverted());
    return toQt(m);
}

// Masks and filters work on the object drawn alone: draw it into a layer the size
// of its device bounds (cut to the target), mask and filter the layer, then put it.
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
        paintTree(lp, object, smoothing);
    }
    if (const auto& mask = object.mask()) {
        QImage maskLayer(area.size(), QImage::Format_ARGB32_Premultiplied);
        maskLayer.fill(Qt::transparent);
        {
            QPainter mp(&maskLayer);
            mp.setRenderHints(painter.renderHints());
            mp.setTransform(maskToObject(object, *mask) * layerTransform);
            paintTree(mp, *mask, smoothing);
        }
        QPainter lp(&layer);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.drawImage(0, 0, maskLayer);
    }
    for (const auto& filter : object.filters())
        applyColorMatrixInPlace(layer, filter);

    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

}  // namespace

void paintObject(QPainter& painter, const DisplayObject& object, bool smoothing)
{
    if (!object.visible() || object.alpha() <= 0 || object.isMask())
        return;
    painter.save();
    painter.setTransform(toQt(object.matrix()) * painter.transform());
    painter.setOpacity(painter.opacity() * std::min(1.0, object.alpha()));
    if (object.mask() || !object.filters().empty())
        paintThroughLayer(painter, object, smoothing);
    else
        paintTree(painter, object, smoothing);
    painter.restore();
}

void paintContents(QPainter& painter, const DisplayObject& object, bool smoothing)
{
    if (object.mask() || !object.filters().empty())
        paintThroughLayer(painter, object, smoothing);
    else
        paintTree(painter, object, smoothing);
}

}  // namespace rt::detail
