#include "Engine/Core/Math.h"

#include <limits>

namespace Engine {

int TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quaternion RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Forward);
}

float AngleZ(const Quaternion& rotation) {
    return SignedAngle(Right, rotation * Right);
}

Quaternion FromEuler(Vector3 degrees) {
    return glm::angleAxis(glm::radians(degrees.y), Up) * glm::angleAxis(glm::radians(degrees.x), Right) *
           RotationZ(degrees.z);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : glm::angleAxis(glm::radians(degrees), unit);
}

Vector3 ToEuler(const Quaternion& rotation) {
    // The matrix is Ry * Rx * Rz; glm keeps it by columns, so m[c][r] is the entry of row r and column c.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vector3 radians{std::asin(sinX), 0, 0};
    if (std::abs(sinX) < 0.99999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, the turns about y and z are one; all of it is put on y.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vector3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) {
        return {};
    }
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3{}) {
        x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? Forward : Up, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vector2 Rotated(Vector2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float SignedAngle(Vector2 from, Vector2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace Engine
