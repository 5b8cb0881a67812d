#pragma once

namespace rt {

// The easing curves of tweens. "Strong" is the quintic curve; elastic and back use
// the common defaults (amplitude 1, period 0.3; overshoot 1.70158).
enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    StrongIn, StrongOut, StrongInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

// The default ease of every tween.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

// Progress along the curve for time t in [0, 1]; 0 at 0 and 1 at 1 for every curve.
double easeValue(Ease ease, double t);

}  // namespace rt
