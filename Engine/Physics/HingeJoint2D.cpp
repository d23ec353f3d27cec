/*
 * Keeps a Box2D revolute joint in step with two bodies that may come and go. Enabling only enlists
 * the component with the world; Follow, run as the world catches up, makes the joint once both
 * bodies exist and drops it when either has changed. Setters store their values and pass them on
 * through ApplyLimits, which does nothing without a joint, so Follow calls it again after making
 * one.
 */
#include <box2d/box2d.h>

#include "Engine/Physics/HingeJoint2D.h"

#include "Engine/Core/Error.h"
#include "Engine/Physics/Box2DConversions.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

void JointAngleLimits2D::Describe(Fields& fields) {
    fields.Add("min", min).Tooltip("Degrees.");
    fields.Add("max", max).Tooltip("Degrees.");
}

// Equal bounds pass and hold the joint at one angle. Box2D asserts that the lower limit is not
// above the upper.
void JointAngleLimits2D::Validate() {
    if (min > max) {
        throw Error("A joint's \"min\" ({}) must not exceed its \"max\" ({}).", min, max);
    }
}

HingeJoint2D::~HingeJoint2D() {
    if (_joint) {
        Break(World2D::Get());
    }
}

void HingeJoint2D::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("connectedBody", _connectedBody).Tooltip("Left empty, the body is pinned to the world.");
    fields.Add("anchor", _anchor).Tooltip("In the frame of this object.");
    fields.Add("useLimits", _useLimits);
    fields.Add("limits", _limits);
}

void HingeJoint2D::limits(JointAngleLimits2D value) {
    value.Validate();
    _limits = value;
    _useLimits = true;
    ApplyLimits();
}

void HingeJoint2D::useLimits(bool value) {
    _useLimits = value;
    ApplyLimits();
}

float HingeJoint2D::jointAngle() const {
    return _joint ? glm::degrees(_joint->GetJointAngle()) : 0.0f;
}

void HingeJoint2D::OnEnable() {
    World2D::Get().Add(*this);
}

void HingeJoint2D::OnDisable() {
    World2D& world = World2D::Get();
    Break(world);
    world.Remove(*this);
}

void HingeJoint2D::Follow(World2D& world) {
    const Ref<Rigidbody2D> own = GetComponent<Rigidbody2D>();
    b2Body* body = own && own->isActiveAndEnabled() ? own->_body : nullptr;
    // A connected body that has been destroyed leaves the joint undone; it does not fall back to the world.
    b2Body* connected = &world.ground();
    if (_connectedBody.id().IsSet()) {
        connected = _connectedBody && _connectedBody->isActiveAndEnabled() ? _connectedBody->_body : nullptr;
    }
    if (_joint && (body != _bodyB || connected != _bodyA)) {
        Break(world);
    }
    // Box2D does not allow a joint between a body and itself.
    if (_joint || !body || !connected || body == connected) {
        return;
    }
    b2RevoluteJointDef definition;
    // Initialize takes the anchor in world space and the present difference of angles as zero.
    // With the connected body at 10 degrees and this one at 40, turning this one to 55 makes
    // jointAngle() 15.
    definition.Initialize(connected, body, Engine::ToB2(Vector2(transform()->TransformPoint({_anchor, 0}))));
    _joint = static_cast<b2RevoluteJoint*>(world.world().CreateJoint(&definition));
    _bodyA = connected;
    _bodyB = body;
    ApplyLimits();
}

void HingeJoint2D::Break(World2D& world) {
    if (_joint) {
        world.world().DestroyJoint(_joint);
    }
    _joint = nullptr;
    _bodyA = nullptr;
    _bodyB = nullptr;
}

void HingeJoint2D::ApplyLimits() {
    if (!_joint) {
        return;
    }
    _joint->SetLimits(glm::radians(_limits.min), glm::radians(_limits.max));
    _joint->EnableLimit(_useLimits);
}

} // namespace Engine
