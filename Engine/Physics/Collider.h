#pragma once

#include "Engine/Physics/ColliderBase.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class Rigidbody;
class World3D;

/// A shape in the 3D world. A solid one joins the nearest body on or above its object; a trigger, or one without a
/// body, stands in the world by itself and goes where its transform goes.
class Collider : public ColliderBase {
public:
    Collider();
    ~Collider() override;

    Vector3 center() const { return _center; }
    void center(Vector3 value) { Change(_center, value); }
    /// Empty for a collider that stands by itself.
    Ref<Rigidbody> attachedRigidbody() const { return _rigidbody; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody;
    friend class World3D;

    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

    /// Catches up with the scene: its body, its scale, its fields and, standing alone, its place.
    void Follow(World3D& world);
    void PlaceStandIn();
    void Leave(World3D& world);

    Vector3 _center;

    Ref<Rigidbody> _rigidbody;
    std::unique_ptr<btCollisionShape> _shape;
    /// Triggers and colliders without a body stand in the world by themselves.
    std::unique_ptr<btCollisionObject> _standIn;
    Vector3 _scale{1};
    uint32_t _seenVersion = 0;
    uint32_t _seenBodiesVersion = 0;
    bool _isInWorld = false;
};

/// A sphere; the largest of the three scales applies to its radius.
class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void radius(float value) { Change(_radius, value); }

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    float _radius = 0.5f;
};

/// A box about its centre.
class BoxCollider final : public Collider {
public:
    Vector3 size() const { return _size; }
    void size(Vector3 value) { Change(_size, value); }

    void Describe(Fields& fields) override;
    void Validate() override;

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    Vector3 _size{1};
};

} // namespace Engine
