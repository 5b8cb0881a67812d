#include "render/StageRenderer.h"

#include "detail/TextEntryHost.h"
#include "render/OpaqueCover.h"
#include "render/Painter.h"

namespace rt::detail {
namespace {
constexpr auto kStageHints = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
}

void composeStageArea(QPainter& painter, const Stage& stage, const QRect& area, bool boundsKnown)
{
    painter.setRenderHints(kStageHints);
    const DisplayObject* cover = findOpaqueCover(stage, area, boundsKnown);
    if (!cover)
        painter.fillRect(area, QColor::fromRgb(stage.color() | 0xFF000000u));
    paintStageArea(painter, stage, {area, cover, boundsKnown});
    painter.save();
    painter.setClipRect(area);
    TextEntryHost::instance().paintOverlay(painter);
    painter.restore();
}

QImage renderStageImage(const Stage& stage)
{
    QImage image(stage.stageWidth(), stage.stageHeight(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    composeStageArea(painter, stage, image.rect(), false);
    return image;
}

}  // namespace rt::detail
