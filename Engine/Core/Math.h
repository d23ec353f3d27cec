#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

// Vectors start at zero, and rotations and matrices at the identity. Angles are degrees unless a name says otherwise.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};

/// Red, green, blue and opacity from 0 to 1. In content: "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

/// The point between two values at the fraction `t`, clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in [0, 1]; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// Conversions to int saturate at its limits, and give 0 for what is not a number.
int TruncateToInt(float value);
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : V{};
}

/// A turn about +z, counter-clockwise as the camera sees it.
Quaternion RotationZ(float degrees);
float AngleZ(const Quaternion& rotation);
/// A turn about any axis; none about a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The angles that FromEuler turns back into the rotation, each from 0 up to 360.
Vector3 ToEuler(const Quaternion& rotation);
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Vector2 Rotated(Vector2 vector, float degrees);
/// The angle about +z from one direction to the other, in [-180, 180].
float SignedAngle(Vector2 from, Vector2 to);

} // namespace Engine
