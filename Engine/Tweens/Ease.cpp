/*
 * Turns a fraction of time into a fraction of progress, with one closed formula per curve. Eased
 * answers both ends itself and then picks the formula; the power and bounce curves go through
 * small helpers, and the rest are written out in place. Nothing is kept between calls, so the
 * result depends on the arguments alone.
 */
#include "Engine/Tweens/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

constexpr float Back = 1.70158f;
constexpr float BackInOut = Back * 1.525f;

// Four pieces of one parabola, each shifted along t and raised so that neighbours meet at 1. The
// first reaches 1 at 1 / 2.75, about 0.36; the second dips to 0.75 at about 0.55 and is back at 1
// by about 0.73.
float OutBounce(float t) {
    constexpr float Strength = 7.5625f;
    constexpr float Span = 2.75f;
    if (t < 1 / Span) {
        return Strength * t * t;
    }
    if (t < 2 / Span) {
        t -= 1.5f / Span;
        return Strength * t * t + 0.75f;
    }
    if (t < 2.5f / Span) {
        t -= 2.25f / Span;
        return Strength * t * t + 0.9375f;
    }
    t -= 2.625f / Span;
    return Strength * t * t + 0.984375f;
}

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

/// The power curves differ only by their exponent: in, out, and in-out built from the two halves.
float PowerEase(int exponent, int shape, float t) {
    switch (shape) {
    case 0:
        return Power(t, exponent);
    case 1:
        return 1 - Power(1 - t, exponent);
    default:
        // The halves meet at 0.5. With exponent 2, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75
        // gives 1 - 0.125 = 0.875.
        return t < 0.5f ? Power(2 * t, exponent) / 2 : 1 - Power(2 - 2 * t, exponent) / 2;
    }
}

} // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN ends here too. Some formulas miss the ends, as InExpo
    // would give 2^-10 at 0, so both ends are settled before the switch.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
        // The distance from the family's first member is the shape: 0 in, 1 out, 2 in-out. The
        // three must stay adjacent and in this order in the enum.
        return PowerEase(2, static_cast<int>(ease) - static_cast<int>(Ease::InQuad), t);
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
        return PowerEase(3, static_cast<int>(ease) - static_cast<int>(Ease::InCubic), t);
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
        return PowerEase(4, static_cast<int>(ease) - static_cast<int>(Ease::InQuart), t);
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint:
        return PowerEase(5, static_cast<int>(ease) - static_cast<int>(Ease::InQuint), t);
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Pi / 3));
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::InOutElastic: {
        // Both halves share this wave. It is -1 at t = 0.5, where each half then gives 0.5.
        const float wave = std::sin((20 * t - 11.125f) * (2 * Pi / 4.5f));
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2 : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
    }
    case Ease::InBack:
        // Dips below 0 before it rises: t = 0.5 gives about -0.088.
        return (Back + 1) * t * t * t - Back * t * t;
    case Ease::OutBack:
        return 1 + (Back + 1) * Power(t - 1, 3) + Back * Power(t - 1, 2);
    case Ease::InOutBack:
        return t < 0.5f ? (Power(2 * t, 2) * ((BackInOut + 1) * 2 * t - BackInOut)) / 2
                        : (Power(2 * t - 2, 2) * ((BackInOut + 1) * (t * 2 - 2) + BackInOut) + 2) / 2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace Engine
