#pragma once

#include "Engine/Scene/Behaviour.h"

class b2Body;

namespace Engine {

class World2D;

enum class BodyType2D { Dynamic, Kinematic, Static };

/// Lets the 2D world move its object. Moving the transform puts the body there, with its velocity unchanged.
/// Deactivating the object brings it to rest.
class Rigidbody2D final : public Behaviour {
public:
    BodyType2D bodyType() const { return _bodyType; }
    void bodyType(BodyType2D value);
    bool isKinematic() const { return _bodyType == BodyType2D::Kinematic; }
    void isKinematic(bool value) { bodyType(value ? BodyType2D::Kinematic : BodyType2D::Dynamic); }

    /// Where the simulation has it, which an interpolated transform trails.
    Vector2 position();
    Vector2 velocity() const { return _velocity; }
    void velocity(Vector2 value);
    /// Degrees a second, counter-clockwise.
    float angularVelocity() const { return _angularVelocity; }
    void angularVelocity(float value);
    float gravityScale() const { return _gravityScale; }
    void gravityScale(float value);
    float mass() const { return _mass; }

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Describe(Fields& fields) override;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class World2D;

    struct Pose {
        Vector2 position;
        float radians = 0;
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    void FollowTransform(World2D& world);
    void ApplyMass();
    /// Takes over the result of a step; true when that moved the transform.
    bool FinishStep();
    void ShowBetweenSteps(float fraction);
    void Show(Pose pose);
    void ReadVelocities();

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
    bool _interpolate = false;

    b2Body* _body = nullptr;
    Pose _previous;
    Pose _latest;
    /// What the transform was last given or found to have, to tell others' changes from our own.
    Pose _shown;
    uint32_t _seenVersion = 0;
    bool _isMassStale = true;
    /// For a continuous body: where it began the running step, and each place it has bounced since.
    std::vector<Vector2> _path;
};

} // namespace Engine
