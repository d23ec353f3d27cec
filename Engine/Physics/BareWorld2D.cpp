/*
 * Mirrors the bodies of a World2D in a separate Box2D world and steps that world with nothing of
 * the engine attached. The constructor takes gravity and the layer table, then calls Follow, which
 * creates missing copies, brings each one up to date through FollowBody and FollowFixtures, and
 * destroys those whose source has gone. The map from source body to copy ties these passes
 * together. Callers run Follow before Step when the source may have changed, since Step reads only
 * the copy.
 */
#include <box2d/box2d.h>

#include "Engine/Physics/BareWorld2D.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Scene/GameObject.h"

#include <cstring>
#include <unordered_set>

namespace Engine {
namespace {

// Meant for source fixtures alone: their user data holds a Collider2D pointer, while a copied
// fixture holds the layer number itself, which must not be read as an address. A fixture without a
// collider counts as layer 0.
uintptr_t LayerOf(const b2Fixture& fixture) {
    const auto* collider = reinterpret_cast<const Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    return collider ? static_cast<uintptr_t>(collider->gameObject()->layer()) : 0;
}

// Type and radius are compared first because the casts below hold only when both shapes are of the
// same kind. The comparison is exact, with no tolerance, so a tiny change in a corner counts as a
// different shape.
bool SameShape(const b2Shape& a, const b2Shape& b) {
    if (a.GetType() != b.GetType() || a.m_radius != b.m_radius) {
        return false;
    }
    switch (a.GetType()) {
    case b2Shape::e_circle:
        return static_cast<const b2CircleShape&>(a).m_p == static_cast<const b2CircleShape&>(b).m_p;
    case b2Shape::e_polygon: {
        const auto& first = static_cast<const b2PolygonShape&>(a);
        const auto& second = static_cast<const b2PolygonShape&>(b);
        // The counts must agree before the memory is compared, or the second array could be read
        // past its used corners.
        return first.m_count == second.m_count &&
               std::memcmp(first.m_vertices, second.m_vertices, sizeof(b2Vec2) * first.m_count) == 0;
    }
    case b2Shape::e_edge: {
        const auto& first = static_cast<const b2EdgeShape&>(a);
        const auto& second = static_cast<const b2EdgeShape&>(b);
        return first.m_vertex1 == second.m_vertex1 && first.m_vertex2 == second.m_vertex2;
    }
    case b2Shape::e_chain: {
        const auto& first = static_cast<const b2ChainShape&>(a);
        const auto& second = static_cast<const b2ChainShape&>(b);
        return first.m_count == second.m_count &&
               std::memcmp(first.m_vertices, second.m_vertices, sizeof(b2Vec2) * first.m_count) == 0;
    }
    // A kind not handled above counts as different, which leads to a fresh copy rather than a
    // stale one.
    default:
        return false;
    }
}

// The two user data values are of different kinds: the source's is turned into a layer by LayerOf,
// the copy's already is one. A source object that changes layer therefore makes its fixtures
// differ.
bool SameFixture(const b2Fixture& source, const b2Fixture& copy) {
    const b2Filter& a = source.GetFilterData();
    const b2Filter& b = copy.GetFilterData();
    return source.IsSensor() == copy.IsSensor() && source.GetFriction() == copy.GetFriction() &&
           source.GetRestitution() == copy.GetRestitution() && source.GetDensity() == copy.GetDensity() &&
           a.categoryBits == b.categoryBits && a.maskBits == b.maskBits && a.groupIndex == b.groupIndex &&
           LayerOf(source) == const_cast<b2Fixture&>(copy).GetUserData().pointer &&
           SameShape(*source.GetShape(), *copy.GetShape());
}

/// Gives the copy the source's shapes, unless it has them already.
void FollowFixtures(const b2Body& source, b2Body& copy) {
    // Walks both lists in step and stops at the first pair that differs or when either list ends.
    const b2Fixture* mine = copy.GetFixtureList();
    const b2Fixture* theirs = source.GetFixtureList();
    while (mine && theirs && SameFixture(*theirs, *mine)) {
        mine = mine->GetNext();
        theirs = theirs->GetNext();
    }
    // Both ran out together, so each pair matched. With two fixtures against three, one pointer is
    // still set and the shapes are made again.
    if (!mine && !theirs) {
        return;
    }
    // Destroying the head moves the next fixture up, so the head is read anew each time until the
    // list is empty.
    while (b2Fixture* fixture = copy.GetFixtureList()) {
        copy.DestroyFixture(fixture);
    }
    for (const b2Fixture* fixture = source.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        // CreateFixture clones the shape, so the copy does not hold on to the source's memory.
        shape.shape = fixture->GetShape();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        shape.restitutionThreshold = fixture->GetRestitutionThreshold();
        shape.density = fixture->GetDensity();
        shape.isSensor = fixture->IsSensor();
        shape.filter = fixture->GetFilterData();
        // The layer number takes the place of the collider pointer, so that LayerFilter can look
        // it up without touching the engine's objects.
        shape.userData.pointer = LayerOf(*fixture);
        copy.CreateFixture(&shape);
    }
}

/// Gives the copy the source's state, touching only what differs so that the library does no needless work.
void FollowBody(const b2Body& source, b2Body& copy) {
    // The type goes first because SetType recomputes the mass and clears the velocities of a body
    // that becomes static; the steps below then set both from the source.
    if (copy.GetType() != source.GetType()) {
        copy.SetType(source.GetType());
    }
    if (copy.IsEnabled() != source.IsEnabled()) {
        copy.SetEnabled(source.IsEnabled());
    }
    FollowFixtures(source, copy);
    // Creating or destroying fixtures makes the library recompute the mass from density, so the
    // source's mass is compared and copied only after FollowFixtures. A source body set to mass 5
    // would otherwise weigh whatever its shapes' areas gave.
    b2MassData mass;
    source.GetMassData(&mass);
    b2MassData had;
    copy.GetMassData(&had);
    if (mass.mass != had.mass || mass.I != had.I || mass.center != had.center) {
        copy.SetMassData(&mass);
    }
    if (copy.GetPosition() != source.GetPosition() || copy.GetAngle() != source.GetAngle()) {
        copy.SetTransform(source.GetPosition(), source.GetAngle());
    }
    copy.SetLinearDamping(source.GetLinearDamping());
    copy.SetAngularDamping(source.GetAngularDamping());
    copy.SetGravityScale(source.GetGravityScale());
    if (copy.IsBullet() != source.IsBullet()) {
        copy.SetBullet(source.IsBullet());
    }
    if (copy.IsFixedRotation() != source.IsFixedRotation()) {
        copy.SetFixedRotation(source.IsFixedRotation());
    }
    if (copy.IsSleepingAllowed() != source.IsSleepingAllowed()) {
        copy.SetSleepingAllowed(source.IsSleepingAllowed());
    }
    // Waking restarts a body's count towards sleep, so only a real change may wake or stop one.
    if (copy.GetLinearVelocity() != source.GetLinearVelocity()) {
        copy.SetLinearVelocity(source.GetLinearVelocity());
    }
    if (copy.GetAngularVelocity() != source.GetAngularVelocity()) {
        copy.SetAngularVelocity(source.GetAngularVelocity());
    }
    // Comes after the velocities because setting one that is not zero wakes the body, and putting
    // a body to sleep clears its velocities.
    if (copy.IsAwake() != source.IsAwake()) {
        copy.SetAwake(source.IsAwake());
    }
}

} // namespace

/// The source world's layer table, with each copied fixture's layer in its user data.
class BareWorld2D::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const World2D& source) : _collides(source.layerCollisions()) {}

    // The library's own category, mask and group rules apply first, then the table. For layers 2
    // and 5 it takes row 2, shifts it right by 5 and tests the lowest bit.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) &&
               ((_collides[a->GetUserData().pointer] >> b->GetUserData().pointer) & 1u);
    }

private:
    // A copy, so that this world does not depend on the source living on.
    World2D::LayerTable _collides;
};

// The world keeps a bare pointer to the filter. The filter is declared before the world, so it is
// destroyed after it.
BareWorld2D::BareWorld2D(World2D& source)
    : _filter(std::make_unique<LayerFilter>(source)), _world(std::make_unique<b2World>(source.world().GetGravity())) {
    _world->SetContactFilter(_filter.get());
    Follow(source);
}

// Defined here, where LayerFilter and b2World are complete types, as the unique pointers need to
// delete them.
BareWorld2D::~BareWorld2D() = default;

void BareWorld2D::Follow(World2D& source) {
    std::unordered_set<const b2Body*> present;
    for (b2Body* body = source.world().GetBodyList(); body; body = body->GetNext()) {
        present.insert(body);
        // The null is a placeholder that is filled at once for a new body, so a single lookup
        // serves both cases.
        auto [place, isNew] = _copies.try_emplace(body, nullptr);
        if (isNew) {
            b2BodyDef definition;
            definition.type = body->GetType();
            definition.position = body->GetPosition();
            definition.angle = body->GetAngle();
            place->second = _world->CreateBody(&definition);
        }
        FollowBody(*body, *place->second);
    }
    // Runs after the whole source list has been gathered. A key may point at a body that no longer
    // exists, so it is only looked up and never dereferenced.
    std::erase_if(_copies, [&](const auto& entry) {
        if (present.contains(entry.first)) {
            return false;
        }
        _world->DestroyBody(entry.second);
        return true;
    });
}

void BareWorld2D::Step(float seconds) {
    // Shares World2D's iteration counts, so that both worlds are asked for the same amount of
    // solving.
    _world->Step(seconds, World2D::VelocityIterations, World2D::PositionIterations);
}

int BareWorld2D::bodyCount() const {
    return _world->GetBodyCount();
}

} // namespace Engine
