#include <box2d/box2d.h>

#include "Engine/Physics/BareWorld2D.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

/// The source world's layer table, with each copied fixture's layer in its user data.
class BareWorld2D::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const World2D& source) : _collides(source.layerCollisions()) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) &&
               ((_collides[a->GetUserData().pointer] >> b->GetUserData().pointer) & 1u);
    }

private:
    // A copy, so that this world does not depend on the source living on.
    World2D::LayerTable _collides;
};

BareWorld2D::BareWorld2D(World2D& source)
    : _filter(std::make_unique<LayerFilter>(source)), _world(std::make_unique<b2World>(source.world().GetGravity())) {
    _world->SetContactFilter(_filter.get());
    for (b2Body* body = source.world().GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.angularVelocity = body->GetAngularVelocity();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        definition.allowSleep = body->IsSleepingAllowed();
        definition.awake = body->IsAwake();
        definition.fixedRotation = body->IsFixedRotation();
        definition.bullet = body->IsBullet();
        definition.enabled = body->IsEnabled();
        definition.gravityScale = body->GetGravityScale();
        b2Body* copy = _world->CreateBody(&definition);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef shape;
            shape.shape = fixture->GetShape();
            shape.friction = fixture->GetFriction();
            shape.restitution = fixture->GetRestitution();
            shape.restitutionThreshold = fixture->GetRestitutionThreshold();
            shape.density = fixture->GetDensity();
            shape.isSensor = fixture->IsSensor();
            shape.filter = fixture->GetFilterData();
            const auto* collider = reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
            shape.userData.pointer = collider ? static_cast<uintptr_t>(collider->gameObject()->layer()) : 0;
            copy->CreateFixture(&shape);
        }
        // The source's masses may have been set by hand rather than from the shapes.
        b2MassData mass;
        body->GetMassData(&mass);
        copy->SetMassData(&mass);
    }
}

BareWorld2D::~BareWorld2D() = default;

void BareWorld2D::Step(float seconds) {
    _world->Step(seconds, World2D::VelocityIterations, World2D::PositionIterations);
}

int BareWorld2D::bodyCount() const {
    return _world->GetBodyCount();
}

} // namespace Engine
