#include "app/StageWindow.h"

#include "input/TextEntryHost.h"
#include "runtime/app/Runtime.h"
#include "runtime/input/Keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rt::detail {

namespace {

struct KeyMapping {
    Qt::Key qtKey;
    int appKey;
};

// Every key the app hears. Qt's own codes must never pass through: some of them
// are other keys' codes in the app (Qt's Left arrow is the app's MENU).
constexpr KeyMapping kKeyTable[] = {
    {Qt::Key_Back, keys::BACK},
    {Qt::Key_Escape, keys::BACK},  // the desktop's back key
    {Qt::Key_Menu, keys::MENU},
    {Qt::Key_F1, keys::MENU},  // the desktop's menu key
    {Qt::Key_Return, keys::ENTER},
    {Qt::Key_Enter, keys::ENTER},
    {Qt::Key_Backspace, keys::BACKSPACE},
};

}  // namespace

std::optional<int> StageWindow::appKeyOf(int qtKey)
{
    for (const KeyMapping& mapping : kKeyTable)
        if (mapping.qtKey == qtKey)
            return mapping.appKey;
    return std::nullopt;
}

StageWindow::StageWindow(Runtime& runtime, double scale) : runtime_(runtime), scale_(scale)
{
    const auto& stage = runtime.stage();
    resize(static_cast<int>(stage.stageWidth() * scale), static_cast<int>(stage.stageHeight() * scale));
    setTitle(QString::fromStdString(runtime.options().windowTitle));
}

void StageWindow::present(const QImage& frame, const QRect& changed)
{
    frame_ = &frame;
    if (!isVisible())
        QRasterWindow::show();
    update(toWindow(changed));
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    if (!frame_)
        return;
    QPainter p(this);
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, width(), height()), *frame_);
}

// Smooth scaling reads the neighbours of each pixel: a pixel more on every side.
QRect StageWindow::toWindow(const QRect& stageRect) const
{
    const auto& stage = runtime_.stage();
    const double sx = static_cast<double>(width()) / std::max(1, stage.stageWidth());
    const double sy = static_cast<double>(height()) / std::max(1, stage.stageHeight());
    const QRectF scaled(stageRect.x() * sx, stageRect.y() * sy, stageRect.width() * sx, stageRect.height() * sy);
    return scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QPointF StageWindow::toStage(QPointF windowPoint) const
{
    const auto& stage = runtime_.stage();
    return {windowPoint.x() * stage.stageWidth() / std::max(1, width()),
            windowPoint.y() * stage.stageHeight() / std::max(1, height())};
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    const QPointF p = toStage(event->position());
    runtime_.pointerDown(p.x(), p.y());
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;  // a finger only moves while it touches
    const QPointF p = toStage(event->position());
    runtime_.pointerMove(p.x(), p.y());
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = false;
    const QPointF p = toStage(event->position());
    runtime_.pointerUp(p.x(), p.y());
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (TextEntryHost::instance().keyPressed(event->key(), event->text().toStdString()))
        return;
    if (const auto appKey = appKeyOf(event->key()))
        runtime_.keyDown(*appKey, event->text().toStdString());
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        runtime_.quit();
    return QRasterWindow::event(event);
}

}  // namespace rt::detail
