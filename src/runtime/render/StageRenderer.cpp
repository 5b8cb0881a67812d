#include "render/StageRenderer.h"

#include "detail/TextEntryHost.h"
#include "render/Painter.h"

#include <QPainter>

namespace rt::detail {

QImage renderStageImage(const Stage& stage)
{
    QImage image(stage.stageWidth(), stage.stageHeight(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgb(stage.color() | 0xFF000000u));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintContents(painter, stage);
    TextEntryHost::instance().paintOverlay(painter);
    return image;
}

}  // namespace rt::detail
