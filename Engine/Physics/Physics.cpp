/*
 * Registers the physics types, describes the fields of their settings, and forwards the Physics2D
 * functions to the one World2D. Gravity is kept by the Box2D world itself, while stepping, casts
 * and layer pairs go through World2D, which has state of its own to bring up to date.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Error.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <box2d/box2d.h>

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings>();
    types.Add<Rigidbody2D, CircleCollider2D, BoxCollider2D, PolygonCollider2D, EdgeCollider2D, HingeJoint2D>();
    RegisterPhysics3DTypes(types);
}

void IgnoredCollision::Describe(Fields& fields) {
    fields.Add("layer", layer);
    fields.Add("with", with).Required();
}

void PhysicsSettings::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("gravity2D", gravity2D);
    fields.Add("gravity", gravity);
    fields.Add("bounceThreshold", bounceThreshold).AtLeast(0).Tooltip("Slower impacts do not bounce.");
    fields.Add("ignoredCollisions", ignoredCollisions);
}

void ColliderBase::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("isTrigger", _isTrigger);
    fields.Add("friction", _friction).AtLeast(0);
    fields.Add("bounciness", _bounciness).AtLeast(0);
}

namespace Physics2D {

void Simulate(float seconds) {
    // Negated so that NaN is refused as well. 0 passes, and the world then still catches up and
    // tells of contacts.
    if (!(seconds >= 0)) {
        throw Error("The 2D world steps forward by 0 seconds or more, not {}.", seconds);
    }
    World2D::Get().Simulate(seconds);
}

Vector2 gravity() {
    const b2Vec2 value = World2D::Get().world().GetGravity();
    return {value.x, value.y};
}

void gravity(Vector2 value) {
    World2D::Get().world().SetGravity({value.x, value.y});
}

CastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers) {
    return World2D::Get().CircleCast(origin, radius, direction, distance, layers);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World2D::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    // The mask brings any number into the table, where IgnoreLayerCollision would throw. If
    // LayerCount were 32, a 33 would be read as layer 1. The answer is turned round because the
    // table holds the pairs that do meet.
    return !World2D::Get().ShouldCollide(layerA & (LayerCount - 1), layerB & (LayerCount - 1));
}

} // namespace Physics2D
} // namespace Engine
