// The easing curves of the tweener base. Penner's equations with single-
// precision constants; the exponentials, sines and the second half of the
// in-out curves are worked in double precision and rounded once at the end.
#include <cmath>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

namespace {

// Widened from float literals, so the double arithmetic below works with the single-precision
// value. A plain double literal here would shift the results slightly.
constexpr double kBackA = static_cast<double>(2.70158f);
constexpr double kBackB = static_cast<double>(1.70158f);
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = static_cast<double>(KVTTweenerBase::TWO_PI);
constexpr double kHalfPi = static_cast<double>(KVTTweenerBase::HALF_PI);
constexpr double kElasticPeriod = static_cast<double>(0.3f);
constexpr double kElasticInOutPeriod = static_cast<double>(0.45f);

// The two constants differ by 1, which brings the curve to 1 at x = 1. It is negative for x below
// about 0.63: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double Back(double x) {
    return x * x * (kBackA * x - kBackB);
}

// The in-out shape shared by the power curves: the in curve on the first half,
// the mirrored in curve on the second.
template <typename In>
float InOut(float t, In in) {
    // With a squaring curve, t = 0.25 gives 0.5 * 0.5^2 = 0.125. At t = 0.5 the in curve is read
    // at 1, so a curve that ends at 1 yields 0.5 and the halves meet.
    if (t <= 0.5f) return static_cast<float>(0.5 * in(2.0 * t));
    // Runs from 1 down to 0 over the second half. For t = 0.75 it is 0.5, and a squaring curve
    // then gives 0.5 * (1 - 0.25) + 0.5 = 0.875.
    const double a = 1.0 - (2.0 * t - 1.0);
    return static_cast<float>(0.5 * (1.0 - in(a)) + 0.5);
}

}  // namespace

// Maps a curve name to its function without clamping t or the result, so the back and elastic
// curves can return values outside 0..1.
float KVTTweenerBase::EaseValue(TweenEasing easing, float t) {
    switch (easing) {
        case TweenEasing::BackIn:
            return BackIn(t);
        case TweenEasing::BackOut:
            return BackOut(t);
        case TweenEasing::BackInOut:
            return BackInOut(t);
        case TweenEasing::CubeIn:
            return CubeIn(t);
        case TweenEasing::CubeOut:
            return CubeOut(t);
        case TweenEasing::CubeInOut:
            return CubeInOut(t);
        case TweenEasing::ElasticIn:
            // The elastic curves divide t by their second argument. Here t is already a fraction
            // of the whole run, so that span is 1.
            return ElasticIn(t, 1.0f);
        case TweenEasing::ElasticOut:
            return ElasticOut(t, 1.0f);
        case TweenEasing::ElasticInOut:
            return ElasticInOut(t, 1.0f);
        case TweenEasing::ExpoIn:
            return ExpoIn(t);
        case TweenEasing::ExpoOut:
            return ExpoOut(t);
        case TweenEasing::ExpoInOut:
            return ExpoInOut(t);
        case TweenEasing::QuadIn:
            return QuadIn(t);
        case TweenEasing::QuadOut:
            return QuadOut(t);
        case TweenEasing::QuadInOut:
            return QuadInOut(t);
        case TweenEasing::SineIn:
            return SineIn(t);
        case TweenEasing::SineOut:
            return SineOut(t);
        case TweenEasing::SineInOut:
            return SineInOut(t);
        case TweenEasing::IOSEaseIn:
            return IOSEaseIn(t);
        case TweenEasing::IOSEaseOut:
            return IOSEaseOut(t);
        case TweenEasing::IOSEaseInOut:
            return IOSEaseInOut(t);
        case TweenEasing::QuarticIn:
            return QuarticIn(t);
        case TweenEasing::QuarticOut:
            return QuarticOut(t);
        case TweenEasing::QuarticInOut:
            return QuarticInOut(t);
        default:
            return t;  // Linear and any unnamed value
    }
}

float KVTTweenerBase::QuadIn(float t) {
    return t * t;
}
// The in curve mirrored through the centre: t = 0.25 gives u = 0.75 and 1 - 0.5625 = 0.4375. The
// cube and quartic versions work the same way.
float KVTTweenerBase::QuadOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u;
}
float KVTTweenerBase::QuadInOut(float t) {
    return InOut(t, [](double x) { return x * x; });
}
float KVTTweenerBase::CubeIn(float t) {
    return t * t * t;
}
float KVTTweenerBase::CubeOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
float KVTTweenerBase::CubeInOut(float t) {
    return InOut(t, [](double x) { return x * x * x; });
}
float KVTTweenerBase::QuarticIn(float t) {
    return t * t * t * t;
}
float KVTTweenerBase::QuarticOut(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u * u;
}
float KVTTweenerBase::QuarticInOut(float t) {
    return InOut(t, [](double x) { return x * x * x * x; });
}

float KVTTweenerBase::BackIn(float t) {
    return static_cast<float>(Back(t));
}
// Mirroring turns the dip of Back into an overshoot: t = 0.5 gives about 1.088.
float KVTTweenerBase::BackOut(float t) {
    return static_cast<float>(1.0 - Back(1.0 - t));
}
float KVTTweenerBase::BackInOut(float t) {
    return InOut(t, Back);
}

float KVTTweenerBase::ExpoIn(float t) {
    return static_cast<float>(std::pow(2.0, 10.0 * (t - 1.0)));
}
float KVTTweenerBase::ExpoOut(float t) {
    // The formula alone would end at 1 - 2^-10, about 0.999, so the end is pinned to exactly 1.
    // ExpoIn needs no such guard, since its exponent is 0 at t = 1.
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(1.0 - std::pow(2.0, -10.0 * t));
}
float KVTTweenerBase::ExpoInOut(float t) {
    if (t >= 1.0f) return 1.0f;
    // Rescales t to -1..1 with the midpoint at 0. Both exponentials equal 1 there, so each branch
    // gives 0.5: t = 0.25 gives a = -0.5 and 0.5 * 2^-5 = 0.015625.
    const double a = 2.0 * t - 1.0;
    if (t < 0.5f) return static_cast<float>(0.5 * std::pow(2.0, 10.0 * a));
    return static_cast<float>(0.5 * (2.0 - std::pow(2.0, -10.0 * a)));
}

float KVTTweenerBase::SineIn(float t) {
    return static_cast<float>(1.0 - std::cos(t * kHalfPi));
}
float KVTTweenerBase::SineOut(float t) {
    return static_cast<float>(std::sin(t * kHalfPi));
}
float KVTTweenerBase::SineInOut(float t) {
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * t));
}

// The period and shift scale with e, which cancels out, so the result depends only on t / e; e
// must not be zero. For t = 0.5 and e = 1 the envelope is 2^-5 and the sine 0.5, giving -0.015625.
float KVTTweenerBase::ElasticIn(float t, float e) {
    if (t == 0.0f) return 0.0f;
    const double w = static_cast<double>(t) / e;
    if (w == 1.0) return 1.0f;
    const double p = kElasticPeriod * e;
    // A quarter period of shift puts the sine at -1 when v is 0, which makes the curve arrive at
    // 1.
    const double s = 0.25 * p;
    const double v = w - 1.0;
    return static_cast<float>(-std::pow(2.0, 10.0 * v) * std::sin((e * v - s) * kTwoPi / p));
}

// The oscillation decays around 1 instead of growing from 0: t = 0.5 with e = 1 gives 1 + 2^-5 *
// 0.5 = 1.015625.
float KVTTweenerBase::ElasticOut(float t, float e) {
    if (t == 0.0f) return 0.0f;
    const double w = static_cast<double>(t) / e;
    if (w == 1.0) return 1.0f;
    const double p = kElasticPeriod * e;
    const double s = 0.25 * p;
    return static_cast<float>(std::pow(2.0, -10.0 * w) * std::sin((e * w - s) * kTwoPi / p) + 1.0);
}

float KVTTweenerBase::ElasticInOut(float t, float e) {
    if (t == 0.0f) return 0.0f;
    // Counts in half spans, so w runs from 0 to 2 and the halves join at w = 1. There the wave is
    // -1 and both formulas give 0.5.
    const double w = static_cast<double>(t) / (0.5 * e);
    if (w == 2.0) return 1.0f;
    const double p = kElasticInOutPeriod * e;
    const double s = 0.25 * p;
    const double v = w - 1.0;
    const double wave = std::sin((e * v - s) * kTwoPi / p);
    if (w < 1.0) return static_cast<float>(-0.5 * std::pow(2.0, 10.0 * v) * wave);
    return static_cast<float>(0.5 * std::pow(2.0, -10.0 * v) * wave + 1.0);
}

}  // namespace KVT::UI
