#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactTracker.h"
#include "Engine/Physics/Rigidbody.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace Engine {

/// The running application's 3D world, made when the first 3D body or collider is switched on.
class World3D final {
public:
    /// Makes it on first use.
    static World3D& Get();
    /// Null until something has been put in it.
    static World3D* Find();

    World3D();
    ~World3D();

    btDiscreteDynamicsWorld& world() { return *_world; }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    uint32_t NextSerial() { return ++_serials; }
    uint32_t bodiesVersion() const { return _bodiesVersion; }

    void Simulate(float seconds);
    /// The colliders switched on, in the order they were.
    std::span<const Ref<Collider>> colliders() const { return _colliders; }

private:
    class LayerFilter;

    void CatchUp();
    void GatherContacts();
    Collider* ColliderAt(const btCollisionObject& object, int part) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<LayerFilter> _filter;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    uint32_t _serials = 0;
    uint32_t _bodiesVersion = 1;
    ContactTracker<Collider, Collision> _contacts;
};

} // namespace Engine
