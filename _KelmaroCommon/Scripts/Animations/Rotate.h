#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

/// Turns its object steadily: by Euler angles, about an axis turned by its parent, or about an axis of its own.
class Rotate final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Degrees per second about each axis; without `eulerAngles`, its direction is the axis and its length the speed.
    Engine::Vector3 amount;
    bool isLocal = false;
    bool eulerAngles = false;
    float speedFactor = 1;

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::Transform> _parentTransform;
    Engine::Vector3 _axis;
    Engine::Vector3 _localAxis;
    float _amount = 0;
    Engine::Quaternion _rotationCached;
};
