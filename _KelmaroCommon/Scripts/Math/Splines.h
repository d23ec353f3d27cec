#pragma once

#include "Engine/Core/Math.h"

namespace Kelmaro::Common {

/// Points on curves given by their control points.
struct Splines {
    /// The quadratic Bezier curve from p0 to p2 pulled towards p1. `t` is not clamped, so it also extrapolates.
    static float QuadraticBezier(float p0, float p1, float p2, float t) { return Quadratic(p0, p1, p2, t); }
    static Engine::Vector2 QuadraticBezier(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2, float t) {
        return Quadratic(p0, p1, p2, t);
    }
    static Engine::Vector3 QuadraticBezier(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t) {
        return Quadratic(p0, p1, p2, t);
    }

private:
    // Two nested blends rather than the expanded polynomial, so that the ends are met exactly.
    template <class T>
    static T Quadratic(const T& p0, const T& p1, const T& p2, float t) {
        const float u = 1 - t;
        return u * (u * p0 + t * p1) + t * (u * p1 + t * p2);
    }
};

} // namespace Kelmaro::Common
