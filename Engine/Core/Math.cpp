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
