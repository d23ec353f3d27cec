#pragma once

#include "Engine/Scene/Behaviour.h"

class b2Body;

namespace Engine {

class Collider2D;
class World2D;

enum class BodyType2D { Dynamic, Kinematic, Static };

/// Lets the 2D world move its object. Moving or turning the transform puts the body there, with its velocity
/// unchanged. Deactivating the object brings it to rest.
class Rigidbody2D final : public Behaviour {
public:
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return _bodyType; }
    void bodyType(BodyType2D value);
    bool isKinematic() const { return _bodyType == BodyType2D::Kinematic; }
    void isKinematic(bool value) { bodyType(value ? BodyType2D::Kinematic : BodyType2D::Dynamic); }

    /// Where the simulation has it.
    Vector2 position() const;
    Vector2 velocity() const;
    void velocity(Vector2 value);
    /// Degrees a second, counter-clockwise.
    float angularVelocity() const;
    void angularVelocity(float value);
    float gravityScale() const { return _gravityScale; }
    void gravityScale(float value);
    /// The whole body's, whatever the sizes of its colliders.
    float mass() const { return _mass; }
    void mass(float value);
    /// For anything fast and small: it then passes through no body, moving or not.
    bool continuous() const { return _continuous; }
    void continuous(bool value);

    /// Off, the body stays where it is and touches nothing, keeping its velocity for when it is on again.
    bool simulated() const { return _simulated; }
    void simulated(bool value);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Describe(Fields& fields) override;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    void Enter(World2D& world);
    void Leave(World2D& world);
    void FollowTransform();
    void ApplyMass();
    /// Moves the transform to where the step left the body.
    void FinishStep();

    BodyType2D _bodyType = BodyType2D::Dynamic;
    Vector2 _velocity;
    float _angularVelocity = 0;
    float _gravityScale = 1;
    float _mass = 1;
    float _linearDamping = 0;
    float _angularDamping = 0.05f;
    bool _freezeRotation = false;
    bool _canSleep = true;
    bool _continuous = false;
    bool _simulated = true;

    b2Body* _body = nullptr;
    /// The colliders whose shapes are on this body.
    std::vector<Ref<Collider2D>> _attached;
    uint32_t _seenVersion = 0;
    /// Where it stands in the world's list.
    size_t _worldIndex = 0;
    bool _isMassStale = true;
};

} // namespace Engine
