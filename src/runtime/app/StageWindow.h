#pragma once

// Internal to the runtime: the desktop window that shows the stage.

#include <QImage>
#include <QRasterWindow>

#include <optional>

namespace rt {
class Runtime;
}

namespace rt::detail {

// Shows the last composed frame scaled to the window and turns mouse and keys
// into the runtime's pointer and key input. Closing the window ends the run.
class StageWindow : public QRasterWindow {
public:
    StageWindow(Runtime& runtime, double scale);
    // Shows `frame` (kept by reference: it must outlive the window), repainting the
    // window where `changed` (stage pixels) lies.
    void present(const QImage& frame, const QRect& changed);

    // The app's key code (Keys.h) of a Qt key, or none: the app hears no other key.
    static std::optional<int> appKeyOf(int qtKey);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointF toStage(QPointF windowPoint) const;
    QRect toWindow(const QRect& stageRect) const;

    Runtime& runtime_;
    double scale_;
    const QImage* frame_ = nullptr;
    bool pressed_ = false;
};

}  // namespace rt::detail
