#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

#include <string>

namespace Kelmaro {

class GameObjectEntity;
class OnboardingService;

/// Makes a scene object known to tutorial steps under a text key.
class TutorialTarget final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void Register();
    void Unregister();
    bool IsRegistered() const { return _registered; }

    /// The transform of the object pointed at.
    Engine::Ref<Engine::Transform> TargetTransform() const { return _targetTransform; }
    /// The Game entity of the object pointed at, when it has one.
    GameEntity Entity() const;

    std::string key = "change_me";
    /// Left empty, this object.
    Engine::Ref<Engine::GameObject> target;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Ref<GameObjectEntity> _entityBridge;
    Engine::Injected<OnboardingService> _onboardingService{this};
    bool _registered = false;
};

} // namespace Kelmaro
