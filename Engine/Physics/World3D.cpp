#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/World3D.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet's constructor takes w last, while the engine's takes it first, so the two quaternion
// conversions must not copy each other's order.
btQuaternion ToBullet(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// Scale is left out on purpose: it goes into the shapes through MakeShape and into the offsets of
// their centers.
btTransform PoseOf(const Transform& place) {
    return btTransform(ToBullet(place.rotation()), ToBullet(place.position()));
}

/// What a collision object's user pointer says it is.
enum class Owner3D { StandIn = 1, Body = 2 };

/// Holds the 3D world while it exists.
struct World3DHolder {
    // Stays empty until World3D::Get first needs it, which lets Find tell whether the application
    // has a 3D world.
    std::unique_ptr<World3D> world;
};

template <class T>
void ForgetIn(std::vector<Ref<T>>& list, T& item) {
    // Entries whose object is gone are swept out in the same pass, and the order of the rest is
    // kept.
    std::erase_if(list, [&item](const Ref<T>& entry) { return entry == &item || !entry; });
}

/// The two worlds mix surfaces alike: the livelier bounce wins, and friction is the geometric mean.
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Friction of 0.4 against 0.9 gives sqrt(0.36) = 0.6, and a surface with 0 slides on
    // everything.
    return std::sqrt(a->getFriction() * b->getFriction());
}

// The tolerance is absolute and applies to each axis, so rounding in a computed scale does not
// rebuild a shape. Follow stores a new scale only when this fails, so slow drift is measured from
// the scale last built and is noticed in the end.
bool AreNear(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(1e-5f)));
}

} // namespace

/// Keeps apart the layers that the project's settings part.
class World3D::LayerFilter final : public btOverlapFilterCallback {
public:
    // Once a filter callback is set, Bullet asks it instead of doing its own group and mask test,
    // so that test has to be repeated here. The layers come from each object's second user index
    // and are looked up in the 2D settings, which thereby govern both worlds.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const bool groupsMeet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                                (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        return groupsMeet &&
               Physics2D::GetIgnoreLayerCollision(first->getUserIndex2(), second->getUserIndex2()) == false;
    }
};

void RegisterPhysics3DTypes(TypeRegistry& types) {
    types.Add<Rigidbody, SphereCollider, BoxCollider>();
}

// Creates the world on first use; code that only wants to look should call Find, which may return
// null.
World3D& World3D::Get() {
    std::unique_ptr<World3D>& world = PerApplication<World3DHolder>().world;
    if (!world) {
        world = std::make_unique<World3D>();
    }
    return *world;
}

World3D* World3D::Find() {
    return PerApplication<World3DHolder>().world.get();
}

World3D::World3D()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _filter(std::make_unique<LayerFilter>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    Vector3 gravity{0, -9.81f, 0};
    if (Resources::Exists(PhysicsSettings::Path)) {
        gravity = Resources::Load<PhysicsSettings>(PhysicsSettings::Path)->gravity;
    }
    _world->setGravity(ToBullet(gravity));
    // These two callbacks are globals of the library, so they apply to every Bullet world in the
    // process, not just to this one.
    gCalculateCombinedRestitutionCallback = CombinedRestitution;
    gCalculateCombinedFrictionCallback = CombinedFriction;
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
}

World3D::~World3D() = default;

void World3D::Add(Rigidbody& body) {
    _bodies.emplace_back(body);
    // A new version makes each collider look again for its nearest body in its next Follow.
    ++_bodiesVersion;
}

void World3D::Remove(Rigidbody& body) {
    for (const Ref<Collider>& collider : _colliders) {
        if (collider && collider->_rigidbody == &body) {
            collider->_rigidbody = {};
            collider->_seenBodiesVersion = 0;
            collider->_needsRebuild = true;
        }
    }
    ForgetIn(_bodies, body);
    ++_bodiesVersion;
}

void World3D::Add(Collider& collider) {
    _colliders.emplace_back(collider);
}

void World3D::Remove(Collider& collider) {
    ForgetIn(_colliders, collider);
}

// Colliders go first, because Follow decides which body each one belongs to and builds its shape,
// and Reenter then collects those shapes. Within a body, Reenter comes before FollowTransform,
// which needs the Bullet body to exist.
void World3D::CatchUp() {
    for (size_t i = 0; i < _colliders.size(); ++i) {
        if (const Ref<Collider> collider = _colliders[i]) {
            collider->Follow(*this);
        }
    }
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody> body = _bodies[i]) {
            if (body->_mustReenter) {
                body->Reenter(*this);
            }
            body->FollowTransform();
        }
    }
}

void World3D::Simulate(float seconds) {
    CatchUp();
    const Vector3 gravity = FromBullet(_world->getGravity());
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody> body = _bodies[i]; body && body->_body) {
            const bool falls = !body->_isKinematic && body->_useGravity;
            // Read before the step, since solving contacts changes the velocity. Gravity for the
            // step is added because Bullet applies it before solving: a body falling at 5 hits at
            // 5 + 9.81 * 0.02 = 5.1962 with a step of 0.02.
            body->_velocityBeforeContact = body->velocity() + (falls ? gravity * seconds : Vector3{});
        }
    }
    // No substeps: the caller's step is the step.
    _world->stepSimulation(seconds, 0);
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (const Ref<Rigidbody> body = _bodies[i]) {
            body->FinishStep();
        }
    }
    // FinishStep has just moved transforms, and triggers carried by those bodies have to move
    // along with them.
    for (size_t i = 0; i < _colliders.size(); ++i) {
        if (const Ref<Collider> collider = _colliders[i]) {
            collider->PlaceStandIn();
        }
    }
    GatherContacts();
    _contacts.Finish();
}

// Finds the collider behind one side of a contact, or null if it cannot be told. A body with one
// part ignores the index, as that part may be used directly without a compound around it.
// Otherwise the index is that of the compound's child, which matches _parts because Reenter fills
// both together.
Collider* World3D::ColliderAt(const btCollisionObject& object, int part) const {
    if (object.getUserIndex() == static_cast<int>(Owner3D::StandIn)) {
        return static_cast<Collider*>(object.getUserPointer());
    }
    const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
    if (body && body->_parts.size() == 1) {
        return body->_parts.front().get();
    }
    if (body && part >= 0 && part < static_cast<int>(body->_parts.size())) {
        return body->_parts[part].get();
    }
    return nullptr;
}

void World3D::GatherContacts() {
    for (int m = 0; m < _dispatcher->getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject& objectA = *manifold.getBody0();
        const btCollisionObject& objectB = *manifold.getBody1();
        Collision forA;
        Collision forB;
        Collider* a = nullptr;
        Collider* b = nullptr;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // Bullet also keeps points that are close but still apart; a positive distance means
            // no touch. If all points are like that, a and b stay null and the pair is not
            // reported.
            if (point.getDistance() > 0) {
                continue;
            }
            // The first touching point names the two colliders for the whole manifold.
            if (!a) {
                a = ColliderAt(objectA, point.m_index0);
                b = ColliderAt(objectB, point.m_index1);
            }
            // Bullet's normal points from B to A.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            const Vector3 where = FromBullet(point.getPositionWorldOnB());
            // Points beyond the array's room are dropped, but their impulses still count below.
            // With normal (0, 1, 0) and impulses 2 and 3, A receives (0, 5, 0) and B (0, -5, 0).
            if (forA.contactCount < static_cast<int>(forA.points.size())) {
                forA.points[forA.contactCount++] = {where, normal};
                forB.points[forB.contactCount++] = {where, -normal};
            }
            forA.impulse += normal * point.getAppliedImpulse();
            forB.impulse -= normal * point.getAppliedImpulse();
        }
        if (!a || !b || a == b) {
            continue;
        }
        const auto velocityOf = [](const btCollisionObject& object) {
            const bool isBody = object.getUserIndex() == static_cast<int>(Owner3D::Body);
            return isBody ? static_cast<const Rigidbody*>(object.getUserPointer())->_velocityBeforeContact : Vector3{};
        };
        // Each side sees the other's motion relative to its own: if A falls at (0, -5, 0) onto a
        // still B, A is told (0, 5, 0) and B (0, -5, 0).
        forA.relativeVelocity = velocityOf(objectB) - velocityOf(objectA);
        forB.relativeVelocity = -forA.relativeVelocity;
        const bool isTrigger = a->isTrigger() || b->isTrigger();
        _contacts.Touching(*a, *b, isTrigger, forA, forB);
    }
}

Collider::Collider() = default;

Collider::~Collider() {
    // Leave clears the flag, so a collider that was disabled first does not leave twice.
    if (_isInWorld) {
        Leave(World3D::Get());
    }
}

void Collider::Describe(Fields& fields) {
    ColliderBase::Describe(fields);
    fields.Add("center", _center);
}

// Nothing is built yet. Clearing what was seen makes the next Follow search for a body, build the
// shape and place it.
void Collider::OnEnable() {
    World3D& world = World3D::Get();
    _serial = world.NextSerial();
    _isInWorld = true;
    _needsRebuild = true;
    _seenVersion = 0;
    _seenBodiesVersion = 0;
    world.Add(*this);
}

void Collider::OnDisable() {
    Leave(World3D::Get());
}

void Collider::Leave(World3D& world) {
    if (_standIn) {
        world.world().removeCollisionObject(_standIn.get());
        _standIn.reset();
    }
    if (_rigidbody) {
        // The body's compound still includes this part, so the body is rebuilt without it at the
        // next catch-up.
        _rigidbody->_mustReenter = true;
    }
    _rigidbody = {};
    _isInWorld = false;
    world.Remove(*this);
}

void Collider::Follow(World3D& world) {
    const Ref<Transform> place = transform();
    if (_seenBodiesVersion != world.bodiesVersion()) {
        _seenBodiesVersion = world.bodiesVersion();
        Ref<Rigidbody> body;
        // The search starts at the collider's own object and climbs, passing over bodies that are
        // switched off. Triggers skip it, so they never become part of a body.
        for (Ref<Transform> above = place; above && !body && !isTrigger(); above = above->parent()) {
            const Ref<Rigidbody> found = above->gameObject()->GetComponent<Rigidbody>();
            body = found && found->isActiveAndEnabled() ? found : Ref<Rigidbody>{};
        }
        if (body != _rigidbody) {
            if (_rigidbody) {
                // The body being left must drop this part; the one being joined is marked further
                // down, once the shape is made.
                _rigidbody->_mustReenter = true;
            }
            _rigidbody = body;
            _needsRebuild = true;
        }
    }
    if (const auto scale = Vector3(place->lossyScale()); !AreNear(scale, _scale)) {
        _scale = scale;
        _needsRebuild = true;
    }
    if (_needsRebuild) {
        _needsRebuild = false;
        if (_standIn) {
            world.world().removeCollisionObject(_standIn.get());
            _standIn.reset();
        }
        _shape = MakeShape(_scale);
        if (_rigidbody) {
            _rigidbody->_mustReenter = true;
        } else {
            _standIn = std::make_unique<btCollisionObject>();
            _standIn->setCollisionShape(_shape.get());
            // Stored as a Collider pointer, and ColliderAt must cast it back to exactly that type.
            _standIn->setUserPointer(this);
            _standIn->setUserIndex(static_cast<int>(Owner3D::StandIn));
            _standIn->setFriction(friction());
            _standIn->setRestitution(bounciness());
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            int group = btBroadphaseProxy::StaticFilter;
            // Still colliders do not meet one another, which spares pairs that could never move.
            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
            if (isTrigger()) {
                // A trigger may be carried about, so it meets still colliders too.
                flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
                group = btBroadphaseProxy::SensorTrigger;
                mask = btBroadphaseProxy::AllFilter;
                // Bullet skips a pair when neither object is active, so a trigger that fell asleep
                // would miss sleeping bodies.
                _standIn->setActivationState(DISABLE_DEACTIVATION);
            }
            _standIn->setCollisionFlags(flags);
            // Zero stands for no version seen and forces the placing below, which relies on
            // worldVersion() not being 0. The pose must be set before the object is added, as
            // Bullet works out its bounds from it then.
            _seenVersion = 0;
            PlaceStandIn();
            world.world().addCollisionObject(_standIn.get(), group, mask);
        }
    }
    if (_standIn) {
        _standIn->setUserIndex2(gameObject()->layer());
        PlaceStandIn();
    }
}

void Collider::PlaceStandIn() {
    if (!_standIn || transform()->worldVersion() == _seenVersion) {
        return;
    }
    _seenVersion = transform()->worldVersion();
    btTransform pose = PoseOf(*transform());
    // The center is scaled, then turned and moved by the pose. With position (3, 0, 0), scale 2
    // and center (0, 1, 0), the origin is (3, 2, 0); after a quarter turn about z it is (1, 0, 0).
    pose.setOrigin(pose * ToBullet(_center * _scale));
    _standIn->setWorldTransform(pose);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", _radius).AtLeast(0);
}

// A sphere cannot be stretched, so the largest axis wins, whatever its sign: radius 0.5 under
// scale (1, -3, 2) becomes 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    const Vector3 size = glm::abs(scale);
    return std::make_unique<btSphereShape>(_radius * std::max({size.x, size.y, size.z}));
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", _size);
}

void BoxCollider::Validate() {
    if (glm::any(glm::lessThanEqual(_size, Vector3(0)))) {
        throw Error("A box's \"size\" must be above 0 on every axis.");
    }
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    // Bullet wants half extents, and mirroring must not make them negative: size (2, 1, 1) under
    // scale (-1, 4, 1) gives (1, 2, 0.5).
    return std::make_unique<btBoxShape>(ToBullet(glm::abs(_size * scale) / 2.0f));
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (_body) {
        Leave(World3D::Get());
    }
}

void Rigidbody::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("velocity", _velocity);
    fields.Add("angularVelocity", _angularVelocity).Tooltip("Degrees a second about each axis.");
    fields.Add("mass", _mass).Above(0);
    fields.Add("isKinematic", _isKinematic);
    fields.Add("useGravity", _useGravity);
}

void Rigidbody::OnEnable() {
    _mustReenter = true;
    World3D::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    Leave(World3D::Get());
    // Must follow Leave, which copies the Bullet body's velocities into these fields. A body that
    // is enabled again therefore starts at rest.
    _velocity = {};
    _angularVelocity = {};
}

void Rigidbody::Leave(World3D& world) {
    if (_body) {
        _velocity = velocity();
        _angularVelocity = angularVelocity();
        world.world().removeRigidBody(_body.get());
        _body.reset();
    }
    _shape.reset();
    _parts.clear();
    world.Remove(*this);
}

// Bullet's value is the current one while a body exists; the field holds it before the body is
// built and across rebuilds.
Vector3 Rigidbody::velocity() const {
    return _body ? FromBullet(_body->getLinearVelocity()) : _velocity;
}

void Rigidbody::velocity(Vector3 value) {
    _velocity = value;
    if (_body) {
        _body->setLinearVelocity(ToBullet(value));
        // A sleeping body would not move with its new velocity until something woke it.
        _body->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    // The component works in degrees a second and Bullet in radians, so 180 here is pi there.
    return _body ? glm::degrees(FromBullet(_body->getAngularVelocity())) : _angularVelocity;
}

void Rigidbody::angularVelocity(Vector3 value) {
    _angularVelocity = value;
    if (_body) {
        _body->setAngularVelocity(ToBullet(glm::radians(value)));
        _body->activate();
    }
}

void Rigidbody::isKinematic(bool value) {
    // The change takes effect at the next catch-up, by rebuilding the body. A rebuild already
    // asked for is kept even if the value is set back.
    _mustReenter = _mustReenter || value != _isKinematic;
    _isKinematic = value;
}

void Rigidbody::useGravity(bool value) {
    _mustReenter = _mustReenter || value != _useGravity;
    _useGravity = value;
}

// Builds the Bullet body anew from the colliders that point to this one, carrying its velocities
// over. The colliders must have followed first, or their shapes and links would be out of date.
void Rigidbody::Reenter(World3D& world) {
    _mustReenter = false;
    if (_body) {
        _velocity = velocity();
        _angularVelocity = angularVelocity();
        world.world().removeRigidBody(_body.get());
        _body.reset();
    }
    _shape = std::make_unique<btCompoundShape>();
    _parts.clear();
    const btTransform bodyPose = PoseOf(*transform());
    for (const Ref<Collider>& part : world.colliders()) {
        if (part && part->_rigidbody == this && part->_shape) {
            btTransform pose = PoseOf(*part->transform());
            pose.setOrigin(pose * ToBullet(part->_center * part->_scale));
            // Child poses are relative to the body: with the body at (5, 0, 0) and a part at (5,
            // 1, 0), neither turned, the child sits at (0, 1, 0). Children and _parts are added in
            // step, which ColliderAt depends on.
            _shape->addChildShape(bodyPose.inverse() * pose, part->_shape.get());
            _parts.emplace_back(part);
        }
    }
    // A lone convex part about the body's origin is used as it is: the library sweeps only convex bodies.
    btCollisionShape* shape = _shape.get();
    if (_shape->getNumChildShapes() == 1 && _shape->getChildShape(0)->isConvex()) {
        const btTransform& pose = _shape->getChildTransform(0);
        // The absolute value is taken because a quaternion and its negative are the same rotation,
        // so w near -1 also means unturned. The limit lets through about 0.16 degrees.
        if (pose.getOrigin().length2() < 1e-12f && std::abs(pose.getRotation().getW()) > 1 - 1e-6f) {
            shape = _shape->getChildShape(0);
        }
    }
    // Mass 0 is Bullet's sign for a body that forces cannot move.
    const float mass = _isKinematic ? 0.0f : _mass;
    btVector3 inertia(0, 0, 0);
    // Without parts the inertia stays 0, which Bullet treats as a body that no torque can turn.
    if (mass > 0 && _shape->getNumChildShapes() > 0) {
        shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = bodyPose;
    // A Bullet body has one surface, so the first part's friction and bounce serve for all of its
    // parts.
    if (!_parts.empty()) {
        info.m_friction = _parts.front()->friction();
        info.m_restitution = _parts.front()->bounciness();
    }
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    _body->setUserIndex(static_cast<int>(Owner3D::Body));
    _body->setUserIndex2(gameObject()->layer());
    if (_isKinematic) {
        _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        _body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (!_useGravity) {
        // Keeps the world from giving the body its own gravity when the body is added.
        _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    if (mass > 0 && _shape->getNumChildShapes() > 0) {
        // A convex body that moves further in a step than the depth of its thinnest part is swept, so it cannot
        // pass through a thin wall.
        btScalar thinnest = BT_LARGE_FLOAT;
        for (int i = 0; i < _shape->getNumChildShapes(); ++i) {
            btVector3 low;
            btVector3 high;
            _shape->getChildShape(i)->getAabb(btTransform::getIdentity(), low, high);
            const btVector3 size = high - low;
            // Taken from bounds in each part's own frame, so how the part is turned does not
            // matter. A box of 2 by 0.2 by 1 gives 0.1, hence a threshold of 0.1 and a swept
            // sphere of radius 0.08 that stays inside the box.
            thinnest = std::min({thinnest, size.x() / 2, size.y() / 2, size.z() / 2});
        }
        _body->setCcdMotionThreshold(thinnest);
        _body->setCcdSweptSphereRadius(thinnest * 0.8f);
    }
    world.world().addRigidBody(_body.get());
    if (!_useGravity) {
        _body->setGravity({0, 0, 0});
    }
    _body->setLinearVelocity(ToBullet(_velocity));
    _body->setAngularVelocity(ToBullet(glm::radians(_angularVelocity)));
    // The body was built at this pose, so FollowTransform need not place it again.
    _seenVersion = transform()->worldVersion();
}

// A version other than the one last seen means that something besides the simulation moved the
// transform, so the body jumps there and wakes.
void Rigidbody::FollowTransform() {
    _body->setUserIndex2(gameObject()->layer());
    if (transform()->worldVersion() == _seenVersion) {
        return;
    }
    _seenVersion = transform()->worldVersion();
    _body->setWorldTransform(PoseOf(*transform()));
    _body->activate();
}

void Rigidbody::FinishStep() {
    // Kinematic bodies are led by their transforms, and sleeping ones have not moved.
    if (_isKinematic || !_body->isActive()) {
        return;
    }
    const btTransform& pose = _body->getWorldTransform();
    transform()->position(FromBullet(pose.getOrigin()));
    transform()->rotation(FromBullet(pose.getRotation()));
    // Records the version produced by the two writes above. Otherwise the next catch-up would take
    // them for an outside move and wake the body at every step, so it could never fall asleep.
    _seenVersion = transform()->worldVersion();
}

namespace Physics {

void Simulate(float seconds) {
    // Written as a negation so that NaN is refused along with negative numbers. A step of 0 is
    // allowed: it advances nothing, but still catches up with the scene and gathers contacts.
    if (!(seconds >= 0)) {
        throw Error("The 3D world steps forward by 0 seconds or more, not {}.", seconds);
    }
    // Without a world there is nothing to step, and Find avoids creating one.
    if (World3D* world = World3D::Find()) {
        world->Simulate(seconds);
    }
}

Vector3 gravity() {
    if (World3D* world = World3D::Find()) {
        return FromBullet(world->world().getGravity());
    }
    // Answers what a new world would start with, without creating it.
    return Resources::Exists(PhysicsSettings::Path) ? Resources::Load<PhysicsSettings>(PhysicsSettings::Path)->gravity
                                                    : PhysicsSettings().gravity;
}

bool hasWorld() {
    return World3D::Find() != nullptr;
}

} // namespace Physics
} // namespace Engine
