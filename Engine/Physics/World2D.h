#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ContactTracker.h"
#include "Engine/Physics/Physics.h"

#include <array>

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

class HingeJoint2D;
class Rigidbody2D;

/// The running application's 2D world: the physics library's copy of the bodies, colliders and joints that are
/// switched on, brought up to date with the scene before each step and cast.
class World2D final {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
    /// For each layer, a bit for each layer that it meets.
    using LayerTable = std::array<uint32_t, LayerCount>;

    static World2D& Get() { return PerApplication<World2D>(); }

    World2D();
    ~World2D();

    b2World& world() { return *_world; }
    /// A static body at the origin, for joints to the world.
    b2Body& ground() { return *_ground; }
    float bounceThreshold() const { return _bounceThreshold; }

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(HingeJoint2D& joint);
    void Remove(HingeJoint2D& joint);
    uint32_t NextSerial() { return ++_serials; }

    void Simulate(float seconds);
    CastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers);

    bool ShouldCollide(int layerA, int layerB) const { return (_collides[layerA] >> layerB) & 1u; }
    const LayerTable& layerCollisions() const { return _collides; }
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);

private:
    class StepListener;
    class LayerFilter;

    /// Brings the world up to date with the scene.
    void CatchUp();
    void GatherContacts();
    /// A fast body may pass right through a trigger within one step; its path counts as touching.
    void SweepFastBodies();
    bool FixturesMeet(const b2Fixture& a, const b2Fixture& b) const;
    /// Colliders on or under a new body may join it; no other collider's nearest body has changed.
    static void SearchAgainBelow(const GameObject& object);
    /// Bodies and colliders know where they stand in their lists, so that leaving needs no search.
    template <class T>
    static void Enlist(std::vector<Ref<T>>& list, T& item);
    template <class T>
    void Delist(std::vector<Ref<T>>& list, T& item);
    template <class T>
    static void CloseHoles(std::vector<Ref<T>>& list);

    std::unique_ptr<LayerFilter> _filter;
    std::unique_ptr<StepListener> _listener;
    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;
    float _bounceThreshold = 1;
    LayerTable _collides;

    std::vector<Ref<Rigidbody2D>> _bodies;
    std::vector<Ref<Collider2D>> _colliders;
    std::vector<Ref<HingeJoint2D>> _joints;
    uint32_t _serials = 0;
    /// Some entries of the lists above are empty.
    bool _hasHoles = false;
    ContactTracker<Collider2D, Collision2D> _contacts;
    /// Where each continuous body stood when the running step began.
    struct FastStart {
        b2Body* body = nullptr;
        Vector2 position;
        float radians = 0;
    };
    std::vector<FastStart> _fastStarts;
    /// Room for the shapes near a fast body, kept from step to step.
    std::vector<b2Fixture*> _nearby;
};

} // namespace Engine
