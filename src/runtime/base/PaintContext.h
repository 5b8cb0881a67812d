#pragma once

// Internal to the runtime: how display objects draw themselves onto Qt.

#include "runtime/base/Geometry.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace rt::detail {

inline QTransform toQt(const Matrix& m)
{
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

inline Matrix fromQt(const QTransform& t)
{
    return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}

// Where a bitmap's pixels land under `toDevice`: there, or on whole pixels when
// the bitmap snaps and is neither scaled nor rotated. Halves round up, so that the
// pixel found does not depend on where the device's origin lies.
inline QTransform bitmapPlacement(const QTransform& toDevice, bool pixelSnapping)
{
    if (pixelSnapping && toDevice.type() <= QTransform::TxTranslate)
        return QTransform::fromTranslate(std::floor(toDevice.dx() + 0.5), std::floor(toDevice.dy() + 0.5));
    return toDevice;
}

// The painter a display object draws its content with. Its transform is the
// object's own space; its opacity already holds the alpha of the object's branch.
class PaintContext {
public:
    explicit PaintContext(QPainter& painter, bool smoothing = true) : painter_(painter), smoothing_(smoothing) {}
    QPainter& painter() const { return painter_; }
    // False when the caller of a draw asked for no smoothing.
    bool smoothing() const { return smoothing_; }

private:
    QPainter& painter_;
    bool smoothing_;
};

}  // namespace rt::detail
