/*
 * Smooths a body's motion between physics steps: FixedUpdate keeps the last two poses, and Update
 * blends the transform between them.
 */
#include "_Game/Sources/Features/Physics/Views/InterpolateRigidBody.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void InterpolateRigidBody::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("rigidBody", rigidBody).Required();
}

float InterpolateRigidBody::BlendFactor(float time, float fixedTime, float fixedStep) {
    // With a step of 0.02, a time of 1.015 and a fixed time of 1.0 give 0.75; clamping prevents
    // overshooting the newest pose.
    return Engine::Clamp01((time - fixedTime) / fixedStep);
}

void InterpolateRigidBody::Awake() {
    _transform = transform();
    // Equal start poses keep the first frames from blending in from the origin.
    _p1 = _p2 = _transform->position();
    _r1 = _r2 = _transform->rotation();
}

void InterpolateRigidBody::FixedUpdate() {
    // The old pose must move over before the new one is read.
    _p1 = _p2;
    _r1 = _r2;
    _p2 = rigidBody->position();
    _r2 = rigidBody->rotation();
}

void InterpolateRigidBody::Update() {
    const float t = BlendFactor(Engine::Time::time(), Engine::Time::fixedTime(), Engine::Time::fixedDeltaTime());
    _transform->position(_p1 + (_p2 - _p1) * t);
    // The shorter way round: q and -q are the same rotation, and blending across them would swing the long way.
    const Engine::Quaternion to = glm::dot(_r1, _r2) < 0 ? -_r2 : _r2;
    // A weighted sum of two unit quaternions is generally shorter than one, hence the normalising.
    _transform->rotation(glm::normalize(_r1 * (1 - t) + to * t));
}

} // namespace Kelmaro
