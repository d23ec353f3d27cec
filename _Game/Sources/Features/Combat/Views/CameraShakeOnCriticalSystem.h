/*
 * Reacts to critical hit requests by shaking the transform of the active virtual camera, or of the
 * main camera when there is none. The running shake is kept in one tween that is killed before the
 * next begins, so a batch of three hits leaves only the third shake running.
 */
#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

class Contexts;

namespace Engine {
class CameraBrain;
}

namespace Kelmaro {

class PlayerConfig;
class SimpleUpgradesService;
class SkillService;

/// Shakes the active camera briefly on every critical hit; a new hit starts the shake afresh.
class CameraShakeOnCriticalSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                          public Engine::Injectable {
public:
    static constexpr float ShakeSeconds = 0.2f;
    static constexpr float ShakeStrength = 0.2f;

    explicit CameraShakeOnCriticalSystem(Contexts& contexts);

    void ShakeTransform(float duration, Engine::Vector3 strength);

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;

    Engine::Injected<SkillService> _skillService{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<SimpleUpgradesService> _simpleUpgradesService{this};
    Contexts& _contexts;
    Engine::Tween _tween;
    // Found through the main camera; empty until there is one with a brain.
    Engine::Ref<Engine::CameraBrain> _camera;
};

} // namespace Kelmaro
