#pragma once

#include "Engine/Physics/Rigidbody2D.h"

class b2RevoluteJoint;

namespace Engine {

/// Degrees counter-clockwise from the angle at which the joint was made.
struct JointAngleLimits2D {
    float min = 0;
    float max = 0;

    void Describe(Fields& fields);
    void Validate();
    bool operator==(const JointAngleLimits2D&) const = default;
};

/// Pins the body on its object to another body, or to the world, at an anchor in its object's frame. The two keep
/// the places and the angle that they had when the joint was made, at the first step that finds both. Once the other
/// body is destroyed, the joint lets go.
class HingeJoint2D final : public Behaviour {
public:
    ~HingeJoint2D() override;

    Ref<Rigidbody2D> connectedBody() const { return _connectedBody; }
    JointAngleLimits2D limits() const { return _limits; }
    /// Also switches the limits on.
    void limits(JointAngleLimits2D value);
    bool useLimits() const { return _useLimits; }
    void useLimits(bool value);
    /// In the sense of the limits; 0 before the joint is made.
    float jointAngle() const;

    void Describe(Fields& fields) override;

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the joint once both bodies are in the world, and takes it apart when either has left.
    void Follow(World2D& world);
    void Break(World2D& world);
    void ApplyLimits();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    JointAngleLimits2D _limits;
    bool _useLimits = false;

    b2RevoluteJoint* _joint = nullptr;
    b2Body* _bodyA = nullptr;
    b2Body* _bodyB = nullptr;
};

} // namespace Engine
