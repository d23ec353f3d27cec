/*
 * Keeps the shuriken's picture and trail in step with its entity. Creation resets the visuals and
 * subscribes to the entity's events; from then on the grab events switch the trail, bounces flip
 * the spin direction, and the frame update turns the picture while the shuriken is free.
 */
#include "_Game/Sources/Features/Shuriken/Views/ShurikenBehaviour.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"

namespace Kelmaro {

void ShurikenBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("rotatedView", rotatedView).Required().Tooltip("The picture that spins.");
    fields.Add("trails", trails).Tooltip("The trail shown while the shuriken flies.");
}

// Undoes what an earlier use may have left: a hidden picture, a running tween, a turned picture or
// a moved trail.
void ShurikenBehaviour::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    _entity = goe.Entity();
    ShowTrails(!_entity.isGrabbed());
    rotatedView->gameObject()->SetActive(true);
    Engine::Tweens::Kill(rotatedView);
    rotatedView->localRotation(Engine::Quaternion(1, 0, 0, 0));
    if (trails) {
        const Engine::Ref<Engine::Transform> trail = trails->transform();
        // Parent first, then the local values, which are relative to that parent.
        trail->SetParent(transform());
        trail->localPosition({});
        trail->localScale(Engine::Vector3(1));
    }
    _entity.AddGrabbedListener(Engine::Ref<IGrabbedListener>(this));
    _entity.AddGrabbedRemovedListener(Engine::Ref<IGrabbedRemovedListener>(this));
    _entity.AddBounceCountListener(Engine::Ref<IBounceCountListener>(this));
    _entity.AddDestroyedListener(Engine::Ref<IDestroyedListener>(this));
}

void ShurikenBehaviour::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    if (rotatedView) {
        Engine::Tweens::Kill(rotatedView);
    }
    // With an empty entity, Update stops at its first test.
    _entity = {};
}

void ShurikenBehaviour::Update() {
    if (!_entity.isEnabled() || _entity.isGrabbed() || !rotatedView) {
        return;
    }
    // Scaled by frame time, so the spin speed does not depend on the frame rate.
    rotatedView->RotateZ(_direction * _config->rotationSpeed * Engine::Time::deltaTime());
}

void ShurikenBehaviour::OnGrabbed(GameEntity /*entity*/) {
    ShowTrails(false);
}

void ShurikenBehaviour::OnGrabbedRemoved(GameEntity /*entity*/) {
    // Each throw starts counter-clockwise, whatever the last flight ended with.
    _direction = 1;
    ShowTrails(true);
}

void ShurikenBehaviour::OnBounceCount(GameEntity entity, int value) {
    // Zero is the reset made when the sling is armed, not a bounce. After a throw, bounces 1, 2
    // and 3 give directions -1, 1 and -1.
    if (value != 0 && !entity.isGrabbed()) {
        _direction = -_direction;
    }
}

void ShurikenBehaviour::OnDestroyed(GameEntity /*entity*/) {
    // Hides just the picture; OnEntityCreated shows it again.
    if (rotatedView) {
        rotatedView->gameObject()->SetActive(false);
        Engine::Tweens::Kill(rotatedView);
    }
}

void ShurikenBehaviour::ShowTrails(bool shown) {
    if (trails) {
        trails->SetActive(shown);
    }
}

} // namespace Kelmaro
