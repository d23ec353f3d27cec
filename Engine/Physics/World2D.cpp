#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "Engine/Physics/World2D.h"

#include "Engine/Content/Resources.h"
#include "Engine/Physics/Box2DConversions.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <unordered_map>

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

Collider2D* ColliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& entry) { return entry == &item || !entry; });
}

} // namespace

class World2D::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(World2D& owner) : _owner(owner) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) && _owner.FixturesMeet(*a, *b);
    }

private:
    World2D& _owner;
};

/// Keeps what the solver saw of each contact in the running step.
class World2D::StepListener final : public b2ContactListener {
public:
    struct Seen {
        Vector2 relativeVelocity;
        float normalImpulse = 0;
    };

    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        const auto [place, isNew] = seen.try_emplace(contact);
        if (isNew) {
            place->second.relativeVelocity = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity()) -
                                             FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        }
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        float total = 0;
        for (int i = 0; i < impulse->count; ++i) {
            total += impulse->normalImpulses[i];
        }
        seen[contact].normalImpulse += total;
    }

    std::unordered_map<const b2Contact*, Seen> seen;
};

World2D::World2D() : _filter(std::make_unique<LayerFilter>(*this)), _listener(std::make_unique<StepListener>()) {
    _collides.fill(~0u);
    Vector2 gravity{0, -9.81f};
    if (Resources::Exists(PhysicsSettings::Path)) {
        const Ref<PhysicsSettings> settings = Resources::Load<PhysicsSettings>(PhysicsSettings::Path);
        gravity = settings->gravity2D;
        _bounceThreshold = settings->bounceThreshold;
        for (const IgnoredCollision& ignored : settings->ignoredCollisions) {
            for (const Layer& other : ignored.with) {
                IgnoreLayerCollision(ignored.layer, other, true);
            }
        }
    }
    _world = std::make_unique<b2World>(ToB2(gravity));
    _world->SetContactFilter(_filter.get());
    _world->SetContactListener(_listener.get());
    const b2BodyDef groundDefinition;
    _ground = _world->CreateBody(&groundDefinition);
}

World2D::~World2D() = default;

void World2D::Add(Rigidbody2D& body) {
    _bodies.emplace_back(body);
    ++_bodiesVersion;
}

void World2D::Remove(Rigidbody2D& body) {
    // The library takes a body's joints and shapes with it, so they leave first.
    for (const Ref<HingeJoint2D>& joint : _joints) {
        if (joint && (joint->_bodyA == body._body || joint->_bodyB == body._body)) {
            joint->Break(*this);
        }
    }
    for (const Ref<Collider2D>& collider : _colliders) {
        if (collider && collider->_rigidbody == &body) {
            collider->RemoveFixtures();
            collider->_body = nullptr;
            collider->_rigidbody = {};
        }
    }
    RemoveFrom(_bodies, body);
    ++_bodiesVersion;
}

void World2D::Add(Collider2D& collider) {
    _colliders.emplace_back(collider);
}

void World2D::Remove(Collider2D& collider) {
    RemoveFrom(_colliders, collider);
}

void World2D::Add(HingeJoint2D& joint) {
    _joints.emplace_back(joint);
}

void World2D::Remove(HingeJoint2D& joint) {
    RemoveFrom(_joints, joint);
}

bool World2D::FixturesMeet(const b2Fixture& a, const b2Fixture& b) const {
    const Collider2D* first = ColliderOf(a);
    const Collider2D* second = ColliderOf(b);
    return first && second && ShouldCollide(first->_layer, second->_layer);
}

void World2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerCount || layerB < 0 || layerB >= LayerCount) {
        throw Error("Layers are numbered from 0 to {}, not {} and {}.", LayerCount - 1, layerA, layerB);
    }
    const auto set = [ignore](uint32_t& row, int column) {
        row = ignore ? row & ~(1u << column) : row | (1u << column);
    };
    set(_collides[layerA], layerB);
    set(_collides[layerB], layerA);
    for (b2Body* body = _world ? _world->GetBodyList() : nullptr; body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
}

void World2D::CatchUp() {
    // Indices, not iterators: catching up touches no callback, but it is cheap to be safe.
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody2D> body = _bodies[i]) {
            body->FollowTransform();
        }
    }
    for (size_t i = 0; i < _colliders.size(); ++i) {
        if (const Ref<Collider2D> collider = _colliders[i]) {
            collider->Follow(*this);
        }
    }
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody2D> body = _bodies[i]; body && body->_isMassStale) {
            body->ApplyMass();
        }
    }
    for (size_t i = 0; i < _joints.size(); ++i) {
        if (const Ref<HingeJoint2D> joint = _joints[i]) {
            joint->Follow(*this);
        }
    }
}

void World2D::Simulate(float seconds) {
    CatchUp();
    _listener->seen.clear();
    _world->Step(seconds, VelocityIterations, PositionIterations);
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody2D> body = _bodies[i]) {
            body->FinishStep();
        }
    }
    GatherContacts();
    _contacts.Finish();
}

void World2D::GatherContacts() {
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture& fixtureA = *contact->GetFixtureA();
        b2Fixture& fixtureB = *contact->GetFixtureB();
        Collider2D* a = ColliderOf(fixtureA);
        Collider2D* b = ColliderOf(fixtureB);
        if (!a || !b || !FixturesMeet(fixtureA, fixtureB)) {
            continue;
        }
        const b2Body& bodyA = *fixtureA.GetBody();
        const b2Body& bodyB = *fixtureB.GetBody();
        const bool isTrigger = fixtureA.IsSensor() || fixtureB.IsSensor();
        // The library decides touching before it moves the bodies; an overlap is judged where they ended up.
        const bool isTouching =
            isTrigger ? b2TestOverlap(fixtureA.GetShape(), contact->GetChildIndexA(), fixtureB.GetShape(),
                                      contact->GetChildIndexB(), bodyA.GetTransform(), bodyB.GetTransform())
                      : contact->IsTouching() && contact->IsEnabled();
        if (!isTouching) {
            continue;
        }
        Collision2D forA;
        Collision2D forB;
        if (!isTrigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const Vector2 normal = FromB2(manifold.normal);
            const auto seen = _listener->seen.find(contact);
            const Vector2 relative = seen != _listener->seen.end()
                                         ? seen->second.relativeVelocity
                                         : FromB2(bodyB.GetLinearVelocity()) - FromB2(bodyA.GetLinearVelocity());
            const float impulse = seen != _listener->seen.end() ? seen->second.normalImpulse : 0.0f;
            forA.relativeVelocity = relative;
            forB.relativeVelocity = -relative;
            forA.impulse = -normal * impulse;
            forB.impulse = normal * impulse;
            const int count = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < count; ++i) {
                const Vector2 point = FromB2(manifold.points[i]);
                forA.points[i] = {point, -normal};
                forB.points[i] = {point, normal};
            }
            forA.contactCount = count;
            forB.contactCount = count;
        }
        _contacts.Touching(*a, *b, isTrigger, forA, forB);
    }
}

CastHit2D World2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers) {
    CatchUp();
    const Vector2 unit = Normalized(direction);
    distance = unit == Vector2{} ? 0.0f : std::max(distance, 0.0f);
    const Vector2 end = origin + unit * distance;

    struct Gather final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
        std::vector<b2Fixture*> found;
    } gather;
    b2AABB box;
    box.lowerBound = ToB2(glm::min(origin, end) - Vector2(radius));
    box.upperBound = ToB2(glm::max(origin, end) + Vector2(radius));
    _world->QueryAABB(&gather, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform start(ToB2(origin), b2Rot(0));
    CastHit2D best;
    uint32_t bestSerial = 0;
    for (b2Fixture* fixture : gather.found) {
        Collider2D* collider = ColliderOf(*fixture);
        if (!collider || !layers.Contains(collider->_layer)) {
            continue;
        }
        const b2Transform& place = fixture->GetBody()->GetTransform();
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            CastHit2D hit;
            if (b2TestOverlap(fixture->GetShape(), child, &circle, 0, place, start)) {
                hit = {collider, 0, origin, -unit};
            } else {
                b2ShapeCastInput input;
                input.proxyA.Set(fixture->GetShape(), child);
                input.proxyB.Set(&circle, 0);
                input.transformA = place;
                input.transformB = start;
                input.translationB = ToB2(unit * distance);
                b2ShapeCastOutput output;
                if (!b2ShapeCast(&output, &input)) {
                    continue;
                }
                hit = {collider, output.lambda * distance, FromB2(output.point), FromB2(output.normal)};
            }
            // Ties go to the older collider, so that the answer does not depend on the library's tree.
            if (!best || hit.distance < best.distance ||
                (hit.distance == best.distance && collider->_serial < bestSerial)) {
                best = hit;
                bestSerial = collider->_serial;
            }
        }
    }
    return best;
}

} // namespace Engine
