#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterPhysics3DTypes(TypeRegistry& types);

/// Two layers whose colliders pass through each other.
struct IgnoredCollision {
    Layer layer;
    std::vector<Layer> with;

    void Describe(Fields& fields);
};

/// "Config/Engine/Physics.json", read when a world is first used. Without it all layers meet.
class PhysicsSettings final : public Asset {
public:
    static constexpr std::string_view Path = "Config/Engine/Physics.json";

    Vector2 gravity2D{0, -9.81f};
    Vector3 gravity{0, -9.81f, 0};
    /// Slower impacts, in units a second, do not bounce.
    float bounceThreshold = 1;
    std::vector<IgnoredCollision> ignoredCollisions;

    void Describe(Fields& fields) override;
};

/// The first thing that a cast met; tests false when there was none.
struct CastHit2D {
    Ref<Collider2D> collider;
    /// How far the shape travelled; 0 when it overlapped the collider from the start.
    float distance = 0;
    /// Where the shape touched the collider.
    Vector2 point;
    /// The collider's surface there, facing the shape.
    Vector2 normal;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The 2D world. It moves only when it is told to.
namespace Physics2D {

/// Advances the world, moves the transforms, then tells the contact listeners.
void Simulate(float seconds);
Vector2 gravity();
void gravity(Vector2 value);
/// Meets triggers as well as solid colliders. The direction may have any length.
CastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                     LayerMask layers = LayerMask::Everything());
/// Whether colliders of the two layers pass through each other, in both worlds. Takes effect at the next step.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

} // namespace Physics2D

/// The 3D world. It moves only when it is told to, and does not exist until something is put in it.
namespace Physics {

void Simulate(float seconds);
Vector3 gravity();
/// False until the first 3D body or collider is switched on.
bool hasWorld();

} // namespace Physics
} // namespace Engine
