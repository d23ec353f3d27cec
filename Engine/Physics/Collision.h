#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <span>

namespace Engine {

class Collider;
class Collider2D;

/// A place where two solid colliders meet, in the world.
template <class Vector>
struct BasicContactPoint {
    Vector point;
    /// Points from the other collider towards the one that is being told.
    Vector normal;
};

/// A meeting of two solid colliders, as one of them sees it. An exit has no points.
template <class ColliderType, class Vector, size_t MaxPoints>
struct BasicCollision {
    /// The other collider.
    Ref<ColliderType> collider;
    /// The other's velocity less one's own; on entering, from before the bounce.
    Vector relativeVelocity;
    /// What the other gave to one's own body along the normal in this step.
    Vector impulse;
    std::array<BasicContactPoint<Vector>, MaxPoints> points{};
    int contactCount = 0;

    std::span<const BasicContactPoint<Vector>> contacts() const {
        return {points.data(), static_cast<size_t>(contactCount)};
    }
};

struct Collision2D : BasicCollision<Collider2D, Vector2, 2> {};
struct Collision : BasicCollision<Collider, Vector3, 4> {};

} // namespace Engine
