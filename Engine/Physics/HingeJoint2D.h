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
};

/// Pins the body on its object to another body, or to the world, where the anchor lies at the first step.
class HingeJoint2D final : public Behaviour {
public:
    JointAngleLimits2D limits() const { return _limits; }
    /// Also switches the limits on.
    void limits(JointAngleLimits2D value);
    bool useLimits() const { return _useLimits; }
    void useLimits(bool value);
    /// In the sense of the limits.
    float jointAngle() const;

    void Describe(Fields& fields) override;

private:
    friend class Rigidbody2D;
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the joint once both bodies are there.
    void Connect(World2D& world);
    void ApplyLimits();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    JointAngleLimits2D _limits;
    bool _useLimits = false;

    b2RevoluteJoint* _joint = nullptr;
};

} // namespace Engine
