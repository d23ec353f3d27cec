#include "_KelmaroCommon/Scripts/Animations/Rotate.h"

using namespace Engine;

void Rotate::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("amount", amount).Tooltip("Degrees per second about each axis.");
    fields.Add("isLocal", isLocal).Tooltip("About the axis as its parent holds it, instead of the world's.");
    fields.Add("eulerAngles", eulerAngles).Tooltip("Adds to each of the three angles instead.");
    fields.Add("speedFactor", speedFactor);
}

void Rotate::Awake() {
    _transform = transform();
    _parentTransform = _transform->parent();
    _rotationCached = _transform->rotation();
    _amount = glm::length(amount);
    _axis = _amount > 0.00001f ? amount / _amount : Vector3{};
    _localAxis = _transform->rotation() * _axis;
}

void Rotate::Update() {
    const float step = Time::deltaTime() * speedFactor;
    if (eulerAngles) {
        _transform->localRotation(FromEuler(ToEuler(_transform->localRotation()) + amount * step));
    } else if (isLocal) {
        _localAxis = _parentTransform ? _parentTransform->rotation() * _axis : _axis;
        _transform->localRotation(_transform->localRotation() * AngleAxis(_amount * step, _localAxis));
    } else {
        // Kept apart from the transform: the turn goes on from its own last step, whatever else sets the rotation.
        // Its axis is `amount` in the object's own axes, which stays fixed in the world as the turn adds up.
        _rotationCached = _rotationCached * AngleAxis(_amount * step, _axis);
        _transform->rotation(_rotationCached);
    }
}
