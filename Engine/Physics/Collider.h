#pragma once

#include "Engine/Physics/ColliderBase.h"

class btCollisionShape;
class btRigidBody;

namespace Engine {

class Rigidbody;
class World3D;

/// A shape in the 3D world. It joins the nearest body on or above its object and is static without one.
class Collider : public ColliderBase {
public:
    Collider();
    ~Collider() override;

    Vector3 center() const { return _center; }
    void center(Vector3 value) { Change(_center, value); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody;
    friend class World3D;

    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;

    void Follow(World3D& world);
    void Build(World3D& world);
    void TakeApart(World3D& world);

    Vector3 _center;

    Rigidbody* _rigidbody = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    /// Static colliders and triggers stand in the world by themselves; the rest are parts of their body's shape.
    std::unique_ptr<btRigidBody> _standIn;
    Vector3 _scale;
    /// In its body's frame when it is a part of one, else in the world.
    Vector3 _position;
    Quaternion _rotation;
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
