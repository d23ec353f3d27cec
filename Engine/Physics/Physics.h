#pragma once

#include "Engine/Physics/Collision.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

/// The first thing that a cast met; tests false when there was none.
struct CastHit2D {
    Ref<Collider2D> collider;
    /// How far the shape travelled; 0 when it overlapped the collider from the start.
    float distance = 0;
    Vector2 point;
    Vector2 normal;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The 2D world. It moves only when it is told to.
namespace Physics2D {

/// Advances the world, moves the transforms, then tells the contact listeners.
void Simulate(float seconds);
Vector2 gravity();
/// Meets triggers as well as solid colliders. The direction may have any length.
CastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                     LayerMask layers = LayerMask::Everything());

} // namespace Physics2D

/// The 3D world. It moves only when it is told to, and does not exist until something is put in it.
namespace Physics {

void Simulate(float seconds);
Vector3 gravity();

} // namespace Physics
} // namespace Engine
