/*
 * Runs the 2D simulation on one Box2D world. Simulate brings bodies, colliders, masses and joints
 * in line with their components, steps, moves the transforms, collects the contacts, sweeps
 * bullets for triggers they crossed, and only then lets the tracker tell the listeners. CircleCast
 * shares the catching up and the sweep routine. A fixture leads back to its collider by a bare
 * pointer, so it must not outlive it. Bodies and colliders know their own place in the lists,
 * which makes leaving cheap; the holes are closed at the next catch-up.
 */
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "Engine/Physics/World2D.h"

#include "Engine/Content/Resources.h"
#include "Engine/Physics/Box2DConversions.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <optional>

namespace Engine {
namespace {

// Null for a fixture whose user data was left at 0; the callers check for it.
Collider2D* ColliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Also drops entries whose object is gone, so that they do not pile up. The order of the rest is
// kept.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& entry) { return entry == &item || !entry; });
}

} // namespace

// Adds the layer table to Box2D's own filter. Box2D asks it when a pair forms or has been marked
// for filtering again, not at each step, so a change to the table must be followed by Refilter.
class World2D::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(World2D& owner) : _owner(owner) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) && _owner.FixturesMeet(*a, *b);
    }

private:
    World2D& _owner;
};

/// Keeps what the solver saw of each contact in the running step, in a table that keeps its room from step to step.
class World2D::StepListener final : public b2ContactListener {
public:
    struct Seen {
        Vector2 relativeVelocity;
        float normalImpulse = 0;
    };

    // Box2D calls this before it solves a contact, and may call it again for the same contact when
    // continuous collision runs within the step. By then the velocities can be those after the
    // bounce, so only the first call is recorded. The difference is B's velocity less A's, as A
    // sees it.
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        const auto [seen, isNew] = Place(contact);
        if (isNew) {
            seen.relativeVelocity = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity()) -
                                    FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        }
    }

    // Adds up over the points and over repeated solving within one step: two points with 3 and 4
    // give 7, and a later call adds to that.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        float total = 0;
        for (int i = 0; i < impulse->count; ++i) {
            total += impulse->normalImpulses[i];
        }
        Place(contact).first.normalImpulse += total;
    }

    const Seen* Find(const b2Contact* contact) const {
        if (_slots.empty()) {
            return nullptr;
        }
        // Steps on from the hashed slot and wraps at the end, so that in a table of 64 slot 63 is
        // followed by 0. The search ends because Place leaves at least half of the slots empty.
        for (size_t i = Hash(contact);; i = (i + 1) & (_slots.size() - 1)) {
            if (_slots[i].contact == contact) {
                return &_slots[i].seen;
            }
            if (!_slots[i].contact) {
                return nullptr;
            }
        }
    }

    // Needed before each step: Box2D may give a new contact the address of one that has ended, and
    // an old entry would then answer for it. The slots themselves stay allocated.
    void Clear() {
        if (_count > 0) {
            std::ranges::fill(_slots, Slot{});
            _count = 0;
        }
    }

private:
    struct Slot {
        const b2Contact* contact = nullptr;
        Seen seen;
    };

    size_t Hash(const b2Contact* contact) const {
        // The lowest bits of an address are much alike, so they are dropped, and the product
        // spreads the rest. The shift binds before the mask, and the mask works only because the
        // table's size is a power of two.
        return (reinterpret_cast<uintptr_t>(contact) >> 4) * 0x9E3779B97F4A7C15ull >> 7 & (_slots.size() - 1);
    }

    /// The contact's entry, and whether it is new.
    std::pair<Seen&, bool> Place(const b2Contact* contact) {
        // At most half full, so that a search ends soon.
        if (2 * (_count + 1) > _slots.size()) {
            Grow();
        }
        size_t i = Hash(contact);
        while (_slots[i].contact && _slots[i].contact != contact) {
            i = (i + 1) & (_slots.size() - 1);
        }
        const bool isNew = !_slots[i].contact;
        if (isNew) {
            _slots[i].contact = contact;
            ++_count;
        }
        // The reference points into the table, so it holds only until the next call that makes the
        // table grow.
        return {_slots[i].seen, isNew};
    }

    // Starts at 64 slots and doubles, which keeps the size a power of two. 32 contacts fit into
    // 64; the 33rd would need 66, so the table goes to 128. The entries are placed anew because
    // their slots depend on the size. Place cannot call back into this meanwhile, since the old
    // entries fill at most a quarter of the new table.
    void Grow() {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<size_t>(64, 2 * _slots.size())));
        _count = 0;
        for (const Slot& slot : old) {
            if (slot.contact) {
                Place(slot.contact).first = slot.seen;
            }
        }
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
};

World2D::World2D() : _filter(std::make_unique<LayerFilter>(*this)), _listener(std::make_unique<StepListener>()) {
    // With all bits set, each layer meets each other until the settings clear some pairs.
    _collides.fill(~0u);
    Vector2 gravity{0, -9.81f};
    if (Resources::Exists(PhysicsSettings::Path)) {
        const Ref<PhysicsSettings> settings = Resources::Load<PhysicsSettings>(PhysicsSettings::Path);
        gravity = settings->gravity2D;
        _bounceThreshold = settings->bounceThreshold;
        for (const IgnoredCollision& ignored : settings->ignoredCollisions) {
            for (const Layer& other : ignored.with) {
                // The Box2D world does not exist yet at this point. IgnoreLayerCollision allows
                // for that and changes only the table.
                IgnoreLayerCollision(ignored.layer, other, true);
            }
        }
    }
    _world = std::make_unique<b2World>(ToB2(gravity));
    // Box2D keeps bare pointers to the filter and the listener; this object owns both.
    _world->SetContactFilter(_filter.get());
    _world->SetContactListener(_listener.get());
    const b2BodyDef groundDefinition;
    // A static body without shapes, to which joints with no connected body are pinned.
    _ground = _world->CreateBody(&groundDefinition);
}

// Defined here, where LayerFilter and StepListener are complete types, as their owning pointers
// need in order to delete them.
World2D::~World2D() = default;

// Marks the colliders on the object and on all its descendants. It does not stop at a child with a
// body of its own; the colliders there are marked as well.
void World2D::SearchAgainBelow(const GameObject& object) {
    for (const std::unique_ptr<Component>& component : object.components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(component.get())) {
            collider->_needsBodySearch = true;
        }
    }
    for (const std::unique_ptr<GameObject>& child : object.children()) {
        SearchAgainBelow(*child);
    }
}

template <class T>
void World2D::Enlist(std::vector<Ref<T>>& list, T& item) {
    item._worldIndex = list.size();
    list.emplace_back(item);
}

// The entry is compared as well as the index: an item that was never enlisted still has index 0
// and would otherwise clear the place of the first one.
template <class T>
void World2D::Delist(std::vector<Ref<T>>& list, T& item) {
    // The hole closes when the world next catches up, so that leaving costs the same in a world of any size.
    if (item._worldIndex < list.size() && list[item._worldIndex].get() == &item) {
        list[item._worldIndex] = {};
    }
    _hasHoles = true;
}

// One pass mends any number of holes. In a list of a, hole, c, the last moves from index 2 to 1,
// so the indices must be written again before the next Delist relies on them.
template <class T>
void World2D::CloseHoles(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->_worldIndex = i;
    }
}

void World2D::Add(Rigidbody2D& body) {
    Enlist(_bodies, body);
    // Colliders on this object or below it may now belong to this body instead of another or none.
    SearchAgainBelow(*body.gameObject());
}

void World2D::Remove(Rigidbody2D& body) {
    // The library takes a body's joints and shapes with it, so they leave first.
    for (const Ref<HingeJoint2D>& joint : _joints) {
        // Leave calls this while _body is still set, and the comparison depends on that. Break
        // keeps the joint in the list, so its Follow can make it again once both bodies are back.
        if (joint && (joint->_bodyA == body._body || joint->_bodyB == body._body)) {
            joint->Break(*this);
        }
    }
    // The list is taken out of the body first, so nothing done to a collider here can change the
    // list being walked.
    for (const Ref<Collider2D>& collider : std::exchange(body._attached, {})) {
        if (collider) {
            collider->RemoveFixtures();
            collider->_body = nullptr;
            collider->_rigidbody = {};
            collider->_needsBodySearch = true;
        }
    }
    Delist(_bodies, body);
}

void World2D::Add(Collider2D& collider) {
    Enlist(_colliders, collider);
}

void World2D::Remove(Collider2D& collider) {
    Delist(_colliders, collider);
}

void World2D::Add(HingeJoint2D& joint) {
    _joints.emplace_back(joint);
}

void World2D::Remove(HingeJoint2D& joint) {
    RemoveFrom(_joints, joint);
}

// A fixture without a collider meets nothing.
bool World2D::FixturesMeet(const b2Fixture& a, const b2Fixture& b) const {
    const Collider2D* first = ColliderOf(a);
    const Collider2D* second = ColliderOf(b);
    return first && second && ShouldCollide(first->_layer, second->_layer);
}

void World2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerCount || layerB < 0 || layerB >= LayerCount) {
        throw Error("Layers are numbered from 0 to {}, not {} and {}.", LayerCount - 1, layerA, layerB);
    }
    // Each row holds one bit for each layer that its own layer meets. Both rows are set so that
    // the answer is the same either way round: ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of
    // row 5.
    const auto set = [ignore](uint32_t& row, int column) {
        row = ignore ? row & ~(1u << column) : row | (1u << column);
    };
    set(_collides[layerA], layerB);
    set(_collides[layerB], layerA);
    // Contacts that already exist would keep the old answer. Refilter marks them to be asked about
    // again at the next step, and also has new pairs looked for.
    for (b2Body* body = _world ? _world->GetBodyList() : nullptr; body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
}

// The order matters. Bodies go to their transforms first; masses come after the colliders, because
// ApplyMass reads the shapes on the body; joints come last, because a new joint takes its anchor
// and its zero angle from where the bodies stand.
void World2D::CatchUp() {
    if (std::exchange(_hasHoles, false)) {
        CloseHoles(_bodies);
        CloseHoles(_colliders);
    }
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
    // After this the table holds only what the coming step reports, and GatherContacts can still
    // read it when the step is over.
    _listener->Clear();
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody2D> body = _bodies[i];
            body && body->_body->IsBullet() && body->_body->GetType() == b2_dynamicBody) {
            // Where a bullet began is lost once the world has stepped, so it is noted here. The
            // bare body pointers are used and cleared by SweepFastBodies before any listener can
            // destroy a body.
            _fastStarts.push_back({body->_body, FromB2(body->_body->GetPosition()), body->_body->GetAngle()});
        }
    }
    _world->Step(seconds, VelocityIterations, PositionIterations);
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody2D> body = _bodies[i]) {
            body->FinishStep();
        }
    }
    GatherContacts();
    SweepFastBodies();
    // Last, since listeners may change or destroy anything, including the bodies and fixtures that
    // the calls above walk through.
    _contacts.Finish();
}

void World2D::GatherContacts() {
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture& fixtureA = *contact->GetFixtureA();
        b2Fixture& fixtureB = *contact->GetFixtureB();
        Collider2D* a = ColliderOf(fixtureA);
        Collider2D* b = ColliderOf(fixtureB);
        // Box2D asks the filter only when a pair forms or is filtered again, so the layers are
        // asked about once more here.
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
        // Box2D makes no contact points for sensors, so a trigger's records keep a contactCount of
        // 0.
        if (!isTrigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const Vector2 normal = FromB2(manifold.normal);
            // A contact that was not updated in this step, as between sleeping bodies, has no
            // entry. It then gets the present velocities and no impulse.
            const StepListener::Seen* seen = _listener->Find(contact);
            const Vector2 relative =
                seen ? seen->relativeVelocity : FromB2(bodyB.GetLinearVelocity()) - FromB2(bodyA.GetLinearVelocity());
            const float impulse = seen ? seen->normalImpulse : 0.0f;
            forA.relativeVelocity = relative;
            forB.relativeVelocity = -relative;
            // Box2D's normal points from A to B, while a listener expects it to point from the
            // other collider to its own. For a ball B falling at (0, -3) onto a still floor A, the
            // normal is (0, 1): with an impulse of 5 the ball gets (0, 5) and the floor (0, -5),
            // and the relative velocity is (0, -3) for the floor and (0, 3) for the ball.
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

namespace {

/// Where a shape, moving in a straight line, first touches a still one.
struct Sweep {
    float distance = 0;
    /// On the still shape's surface.
    Vector2 point;
    /// From the still shape towards the moving one.
    Vector2 normal;
};

/// A shape's hard core for the distance routine, and the rounding about it. Polygons and edges are taken without the
/// library's thin skin, so that a cast meets the surface that was drawn.
struct Rounded {
    b2DistanceProxy core;
    float radius = 0;

    // A circle of radius 0.5 becomes a single point with 0.5 around it; a box keeps its corners
    // and has 0. The proxy points into the shape, which must therefore outlive it.
    Rounded(const b2Shape& shape, int child) {
        core.Set(&shape, child);
        radius = shape.GetType() == b2Shape::e_circle ? core.m_radius : 0.0f;
        core.m_radius = 0;
    }
};

/// Advances the moving shape by the gap over the speed at which the gap closes. Distance to a convex shape is convex
/// along a line, so a step never passes the first touch, and once the gap stops closing it never will.
std::optional<Sweep> SweepAgainst(const Rounded& still, const b2Transform& stillPlace, const Rounded& moving,
                                  const b2Transform& start, Vector2 unit, float distance) {
    constexpr float Tolerance = 1e-4f;
    constexpr int MaxIterations = 50;
    const float radii = still.radius + moving.radius;
    b2SimplexCache cache;
    // An empty cache makes the first query start afresh; later ones begin from the last result,
    // which is close by.
    cache.count = 0;
    b2DistanceInput input;
    input.proxyA = still.core;
    input.proxyB = moving.core;
    input.transformA = stillPlace;
    input.transformB = start;
    input.useRadii = false;
    Vector2 normal = -unit;
    float travelled = 0;
    for (int i = 0; i < MaxIterations; ++i) {
        input.transformB.p = start.p + ToB2(unit * travelled);
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // When the cores all but coincide, their difference gives no direction and must not be
        // divided by, so the last normal stands.
        if (output.distance > 1e-6f) {
            normal = FromB2(output.pointB - output.pointA) / output.distance;
        }
        const float gap = output.distance - radii;
        // An overlap at the start has no first point of touch, so the starting place and the
        // direction against the motion stand in for it.
        if (travelled == 0 && gap <= 0) {
            return Sweep{0, FromB2(start.p), -unit};
        }
        if (gap <= Tolerance) {
            return Sweep{travelled, FromB2(output.pointA) + normal * still.radius, normal};
        }
        const float closing = -glm::dot(unit, normal);
        // The shape moves away or alongside, so by convexity the gap will not shrink further on.
        if (closing <= 0) {
            return std::nullopt;
        }
        // A circle of radius 0.5 moving from x = 0 at a wall at x = 3 has a gap of 2.5 closing at
        // 1, so it goes 2.5 and touches in the next round. Met at a slant, with a closing speed of
        // 0.5, a gap of 1 makes a step of 2.
        travelled += gap / closing;
        if (travelled > distance) {
            return std::nullopt;
        }
    }
    // A sweep that has not come within Tolerance after the last round counts as a miss.
    return std::nullopt;
}

/// Every fixture whose box meets the given one, in place of what `found` held.
void FixturesIn(const b2World& world, const b2AABB& box, std::vector<b2Fixture*>& found) {
    struct Gather final : b2QueryCallback {
        explicit Gather(std::vector<b2Fixture*>& into) : found(into) {}
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
        std::vector<b2Fixture*>& found;
    } gather(found);
    // These are candidates only, since Box2D's tree keeps boxes somewhat larger than the shapes. A
    // shape with several children can be listed once for each of them.
    found.clear();
    world.QueryAABB(&gather, box);
}

} // namespace

CastHit2D World2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers) {
    // Lets the cast see transforms, colliders and bodies that have changed since the last step.
    CatchUp();
    const Vector2 unit = Normalized(direction);
    // Without a direction, or with a negative distance, the cast only tests what the circle
    // touches at its origin.
    distance = unit == Vector2{} ? 0.0f : std::max(distance, 0.0f);
    const Vector2 end = origin + unit * distance;
    b2AABB box;
    // The box holds the circle all along its way: from (0, 0) to (4, 0) with radius 1 it spans
    // (-1, -1) to (5, 1).
    box.lowerBound = ToB2(glm::min(origin, end) - Vector2(radius));
    box.upperBound = ToB2(glm::max(origin, end) + Vector2(radius));

    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    const Rounded moving(circle, 0);
    const b2Transform start(ToB2(origin), b2Rot(0));
    CastHit2D best;
    uint32_t bestSerial = 0;
    std::vector<b2Fixture*> found;
    FixturesIn(*_world, box, found);
    for (b2Fixture* fixture : found) {
        Collider2D* collider = ColliderOf(*fixture);
        if (!collider || !layers.Contains(collider->_layer)) {
            continue;
        }
        // The children are swept one by one because the sweep relies on a convex shape, which a
        // chain as a whole is not.
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const std::optional<Sweep> sweep =
                SweepAgainst(Rounded(*fixture->GetShape(), child), fixture->GetBody()->GetTransform(), moving, start,
                             unit, distance);
            if (!sweep) {
                continue;
            }
            // Ties go to the older collider, so that the answer does not depend on the library's tree.
            if (!best || sweep->distance < best.distance ||
                (sweep->distance == best.distance && collider->_serial < bestSerial)) {
                best = {collider, sweep->distance, sweep->point, sweep->normal};
                bestSerial = collider->_serial;
            }
        }
    }
    return best;
}

// Finds triggers that a bullet crossed within one step. If it goes from x = 0 to 10 over a sensor
// between 4 and 5, it overlaps it at neither end, and GatherContacts sees nothing. The path is
// taken as a straight line at the starting angle, against the others where the step left them. A
// pair that GatherContacts has also recorded is folded into one by the tracker.
void World2D::SweepFastBodies() {
    for (const FastStart& fast : _fastStarts) {
        b2Body* body = fast.body;
        const b2Transform start(ToB2(fast.position), b2Rot(fast.radians));
        const b2Vec2 travel = body->GetPosition() - start.p;
        const float length = travel.Length();
        // So short a way needs no sweep, and a length of 0 must not reach the division below.
        if (length <= b2_linearSlop) {
            continue;
        }
        const Vector2 unit = FromB2(travel) / length;
        for (b2Fixture* own = body->GetFixtureList(); own; own = own->GetNext()) {
            Collider2D* mover = ColliderOf(*own);
            if (!mover) {
                continue;
            }
            b2AABB box = own->GetAABB(0);
            for (int child = 1; child < own->GetShape()->GetChildCount(); ++child) {
                box.Combine(own->GetAABB(child));
            }
            b2AABB before;
            own->GetShape()->ComputeAABB(&before, start, 0);
            // The boxes at both ends together also cover the straight way between them.
            box.Combine(before);
            const Rounded moving(*own->GetShape(), 0);
            FixturesIn(*_world, box, _nearby);
            for (b2Fixture* other : _nearby) {
                Collider2D* still = ColliderOf(*other);
                // Solid pairs are the library's own continuous collision; this catches what it leaves to triggers.
                if (!still || other->GetBody() == body || (!own->IsSensor() && !other->IsSensor()) ||
                    !_filter->ShouldCollide(own, other)) {
                    continue;
                }
                for (int child = 0; child < other->GetShape()->GetChildCount(); ++child) {
                    if (SweepAgainst(Rounded(*other->GetShape(), child), other->GetBody()->GetTransform(), moving,
                                     start, unit, length)) {
                        // The records stay empty, as for any trigger, and Touching fills in the
                        // colliders. One child touched is enough for the pair.
                        _contacts.Touching(*mover, *still, true, {}, {});
                        break;
                    }
                }
            }
        }
    }
    _fastStarts.clear();
}

} // namespace Engine
