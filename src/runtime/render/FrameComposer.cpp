#include "render/FrameComposer.h"

#include "display/RenderMarksAccess.h"
#include "input/TextEntryHost.h"
#include "render/CleanCuts.h"
#include "render/OpaqueCover.h"
#include "render/StageDamage.h"
#include "render/StageRenderer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <latch>

namespace rt::detail {
namespace {
// Areas this large are worth splitting over threads.
constexpr std::int64_t kBandedPixels = 512 * 512;
constexpr int kMaxBands = 8;
}  // namespace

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
    for (const QRect& area : damage.rects())
        composeArea(stage, area);

    changedArea_ = damage.bounds();
    ++meter_.composedFrames;
    if (damage.wholeStage())
        ++meter_.wholeStageFrames;
    meter_.lastComposedPixels = 0;
    for (const QRect& area : damage.rects())
        meter_.lastComposedPixels += static_cast<std::int64_t>(area.width()) * area.height();
    meter_.totalComposedPixels += meter_.lastComposedPixels;
    meter_.lastComposeNs = timer.nsecsElapsed();
    meter_.totalComposeNs += meter_.lastComposeNs;
    return true;
}

bool FrameComposer::pending(const Stage& stage) const
{
    const RenderMarks& marks = RenderMarksAccess::marks(stage);
    return frame_.size() != QSize(stage.stageWidth(), stage.stageHeight()) || marks.changed || marks.branchChanged ||
           TextEntryHost::instance().hasDamage();
}

void FrameComposer::composeArea(const Stage& stage, const QRect& area)
{
    const int bands = std::min(kMaxBands, QThreadPool::globalInstance()->maxThreadCount() + 1);
    if (bands > 1 && static_cast<std::int64_t>(area.width()) * area.height() >= kBandedPixels &&
        cutsCleanlyThroughout(stage, area)) {
        composeInBands(stage, area, bands);
        return;
    }
    QPainter painter(&frame_);
    composeStageArea(painter, stage, area, true);
}

// Bands of rows are composed at once, one here and the others on Qt's thread pool.
// What they draw (bitmaps on whole pixels) only reads display objects and pixel
// buffers, which nothing changes while the frame is composed; the covers are found
// here first, since that may work out a buffer's opacity. Whole-pixel drawings come
// out the same when cut, so the bands join into the frame a single pass would make.
void FrameComposer::composeInBands(const Stage& stage, const QRect& area, int bands)
{
    const int rowsPerBand = (area.height() + bands - 1) / bands;
    uchar* const bits = frame_.bits();
    const auto bytesPerLine = frame_.bytesPerLine();
    auto composeBand = [&stage, &frame = frame_, bits, bytesPerLine](const QRect& band, const DisplayObject* cover) {
        QImage rows(bits + band.y() * bytesPerLine, frame.width(), band.height(), bytesPerLine, frame.format());
        QPainter painter(&rows);
        painter.translate(0, -band.y());
        composeDisplayList(painter, stage, band, cover, true);
    };

    std::latch done(bands - 1);
    for (int i = 0; i < bands; ++i) {
        const QRect band = QRect(area.x(), area.y() + i * rowsPerBand, area.width(), rowsPerBand).intersected(area);
        const DisplayObject* cover = findOpaqueCover(stage, band, true);
        if (i + 1 == bands)
            composeBand(band, cover);
        else
            QThreadPool::globalInstance()->start([&composeBand, &done, band, cover] {
                composeBand(band, cover);
                done.count_down();
            });
    }
    done.wait();
    QPainter painter(&frame_);
    composeTextFields(painter, area);
}

}  // namespace rt::detail
