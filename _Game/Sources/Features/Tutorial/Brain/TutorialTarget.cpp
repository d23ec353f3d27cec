/*
 * Ties a scene object to a text key in the onboarding service's registry. Init resolves the
 * object, caches its transform and entity bridge, and registers it unless the key is empty.
 * Register and Unregister do the same by hand later, and OnDestroy takes a remaining entry out;
 * the registered flag links these paths.
 */
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"

#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"

namespace Kelmaro {

void TutorialTarget::Describe(Engine::Fields& fields) {
    fields.Add("key", key).Tooltip("Tutorial steps find the object under this key.");
    fields.Add("target", target).Tooltip("Left empty, this object.");
}

void TutorialTarget::Init() {
    // The fallback comes first because the lookups below dereference the target.
    if (!target) {
        target = gameObject();
    }
    _targetTransform = target->transform();
    _entityBridge = target->GetComponent<GameObjectEntity>();
    if (!key.empty()) {
        _registered = true;
        _onboardingService->RegisterTutorialTarget(Engine::Ref<TutorialTarget>(this));
    }
}

GameEntity TutorialTarget::Entity() const {
    return _entityBridge ? _entityBridge->Entity() : GameEntity{};
}

void TutorialTarget::Register() {
    if (key.empty()) {
        return;
    }
    _registered = true;
    if (_onboardingService) {
        _onboardingService->RegisterTutorialTarget(Engine::Ref<TutorialTarget>(this));
    }
}

void TutorialTarget::Unregister() {
    if (!_registered) {
        return;
    }
    // The registry entry is erased by the current key, so the key must not change while
    // registered. The flag is cleared even without a service.
    if (_onboardingService) {
        _onboardingService->UnregisterTutorialTarget(Engine::Ref<TutorialTarget>(this));
    }
    _registered = false;
}

void TutorialTarget::OnDestroy() {
    if (_registered && _onboardingService) {
        _onboardingService->UnregisterTutorialTarget(Engine::Ref<TutorialTarget>(this));
        _registered = false;
    }
}

} // namespace Kelmaro
