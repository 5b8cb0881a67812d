/*
 * Composes the stage from the bottom up: background colour, display list, then text fields. The
 * cover found for an area decides whether the colour is filled, and is handed on to
 * paintStageArea. A full image takes the same path as a single area.
 */
#include "render/StageRenderer.h"

#include "display/Painter.h"
#include "input/TextEntryHost.h"
#include "render/OpaqueCover.h"

namespace rt::detail {

void composeDisplayList(QPainter& painter, const Stage& stage, const QRect& area, const DisplayObject* cover, bool boundsKnown)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The OR makes the colour opaque: 0x336699 fills as 0xFF336699.
    if (!cover)
        painter.fillRect(area, QColor::fromRgb(stage.color() | 0xFF000000u));
    paintStageArea(painter, stage, {area, cover, boundsKnown});
}

void composeTextFields(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setClipRect(area);
    TextEntryHost::instance().paintOverlay(painter);
    painter.restore();
}

void composeStageArea(QPainter& painter, const Stage& stage, const QRect& area, bool boundsKnown)
{
    composeDisplayList(painter, stage, area, findOpaqueCover(stage, area, boundsKnown), boundsKnown);
    composeTextFields(painter, area);
}

QImage renderStageImage(const Stage& stage)
{
    QImage image(stage.stageWidth(), stage.stageHeight(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Nothing here refreshes the drawn marks, so they must not prune the search.
    composeStageArea(painter, stage, image.rect(), false);
    return image;
}

}  // namespace rt::detail
