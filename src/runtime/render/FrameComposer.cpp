#include "render/FrameComposer.h"

#include "detail/TextEntryHost.h"
#include "render/StageDamage.h"
#include "render/StageRenderer.h"

#include <QElapsedTimer>
#include <QPainter>

namespace rt::detail {

bool FrameComposer::compose(const Stage& stage)
{
    QElapsedTimer timer;
    timer.start();
    const QSize size(stage.stageWidth(), stage.stageHeight());
    const bool fresh = frame_.size() != size;
    if (fresh)
        frame_ = QImage(size, QImage::Format_ARGB32_Premultiplied);

    Damage damage(frame_.rect());
    collectDamage(stage, damage, fresh);
    damage.add(TextEntryHost::instance().takeDamage());
    if (damage.empty()) {
        ++meter_.skippedFrames;
        changedArea_ = {};
        return false;
    }
    widenOverCutDrawings(stage, damage);

    {
        QPainter painter(&frame_);
        for (const QRect& area : damage.rects())
            composeStageArea(painter, stage, area, true);
    }
    changedArea_ = damage.bounds();
    ++meter_.composedFrames;
    if (damage.wholeStage())
        ++meter_.wholeStageFrames;
    meter_.lastComposedPixels = 0;
    for (const QRect& area : damage.rects())
        meter_.lastComposedPixels += static_cast<std::int64_t>(area.width()) * area.height();
    meter_.lastComposeNs = timer.nsecsElapsed();
    meter_.totalComposeNs += meter_.lastComposeNs;
    return true;
}

}  // namespace rt::detail
