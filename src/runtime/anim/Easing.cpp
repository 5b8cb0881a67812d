/*
 * Turns a tween's linear progress into an eased value by way of Qt's easing curves. QuadIn at 0.5,
 * for example, gives 0.25.
 */
#include "runtime/anim/Easing.h"

#include <QEasingCurve>

namespace rt {
namespace {

QEasingCurve::Type qtType(Ease ease)
{
    switch (ease) {
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::QuadIn: return QEasingCurve::InQuad;
    case Ease::QuadOut: return QEasingCurve::OutQuad;
    case Ease::QuadInOut: return QEasingCurve::InOutQuad;
    // The Strong kinds are the fifth-power curves.
    case Ease::StrongIn: return QEasingCurve::InQuint;
    case Ease::StrongOut: return QEasingCurve::OutQuint;
    case Ease::StrongInOut: return QEasingCurve::InOutQuint;
    case Ease::ExpoIn: return QEasingCurve::InExpo;
    case Ease::ExpoOut: return QEasingCurve::OutExpo;
    case Ease::ExpoInOut: return QEasingCurve::InOutExpo;
    case Ease::BackIn: return QEasingCurve::InBack;
    case Ease::BackOut: return QEasingCurve::OutBack;
    case Ease::BackInOut: return QEasingCurve::InOutBack;
    case Ease::ElasticIn: return QEasingCurve::InElastic;
    case Ease::ElasticOut: return QEasingCurve::OutElastic;
    case Ease::ElasticInOut: return QEasingCurve::InOutElastic;
    case Ease::BounceIn: return QEasingCurve::InBounce;
    case Ease::BounceOut: return QEasingCurve::OutBounce;
    case Ease::BounceInOut: return QEasingCurve::InOutBounce;
    }
    // Reached just for a value outside the enumerators above.
    return QEasingCurve::Linear;
}

}  // namespace

double easeValue(Ease ease, double t)
{
    // Both ends are exact and skip the curve, so a finished tween lands on its target value.
    // Between them, Back and Elastic curves can leave the range 0 to 1.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // One curve per thread is reused, so its type has to be set on every call.
    static thread_local QEasingCurve curve;
    curve.setType(qtType(ease));
    if (ease == Ease::ElasticIn || ease == Ease::ElasticOut || ease == Ease::ElasticInOut) {
        curve.setAmplitude(1.0);
        curve.setPeriod(0.3);
    }
    return curve.valueForProgress(t);
}

}  // namespace rt
