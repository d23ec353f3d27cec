#pragma once

#include "Engine/Scene/Behaviour.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class World3D;

/// Lets the 3D world move its object. Moving the transform puts the body there, with its velocity unchanged.
/// Deactivating the object brings it to rest.
class Rigidbody final : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 position() const { return transform()->position(); }
    Quaternion rotation() const { return transform()->rotation(); }
    Vector3 velocity() const;
    void velocity(Vector3 value);
    /// Degrees a second about each axis.
    Vector3 angularVelocity() const;
    void angularVelocity(Vector3 value);
    /// A kinematic body moves only with its transform.
    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value);
    bool useGravity() const { return _useGravity; }
    void useGravity(bool value);

    void Describe(Fields& fields) override;

private:
    friend class Collider;
    friend class World3D;

    void OnEnable() override;
    void OnDisable() override;

    void FollowTransform();
    /// Enters the world afresh with its present shapes, mass and kind.
    void Reenter(World3D& world);
    void Leave(World3D& world);
    void FinishStep();

    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;

    std::unique_ptr<btCompoundShape> _shape;
    std::unique_ptr<btRigidBody> _body;
    /// The solid colliders that make up its shape, in the shape's order.
    std::vector<Ref<Collider>> _parts;
    /// As the running step found it, with gravity's share: what it met a contact with.
    Vector3 _velocityBeforeContact;
    uint32_t _seenVersion = 0;
    bool _mustReenter = true;
};

} // namespace Engine
