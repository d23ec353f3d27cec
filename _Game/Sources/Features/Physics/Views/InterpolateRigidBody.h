#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Rigidbody;
}

namespace Kelmaro {

/// Moves its object smoothly between the last two fixed-step poses of a 3D rigid body, so that a body stepped less
/// often than frames are drawn does not judder.
class InterpolateRigidBody final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Rigidbody> rigidBody;

    /// How far a frame at `time` lies between the fixed step at `fixedTime` and the next one, from 0 to 1.
    static float BlendFactor(float time, float fixedTime, float fixedStep);

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    Engine::Ref<Engine::Transform> _transform;
    Engine::Vector3 _p1;
    Engine::Vector3 _p2;
    Engine::Quaternion _r1;
    Engine::Quaternion _r2;
};

} // namespace Kelmaro
