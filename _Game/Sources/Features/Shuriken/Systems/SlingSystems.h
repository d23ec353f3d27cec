#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"

class Contexts;

namespace Kelmaro {

class AudioService;
class FrameTimer;
class ShurikenConfig;

/// Moves the held shuriken after the finger, inside the cone below the anchor and the longest pull.
class AimSlingShurikenSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit AimSlingShurikenSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    Engine::Injected<ShurikenConfig> _config{this};
};

/// Throws the held shuriken, opposite to the pull, when the finger lets go.
class ShootSlingShurikenSystem final : public Engine::Entities::ReactiveSystem<InputEntity>, public Engine::Injectable {
public:
    explicit ShootSlingShurikenSystem(Contexts& contexts);

private:
    bool Filter(InputEntity /*entity*/) const override { return true; }
    void Execute(std::span<const InputEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<AudioService> _audioService{this};
    Engine::Injected<ShurikenConfig> _config{this};
};

/// Arms the sling again after a throw while ammunition is left.
class RequestAdditionalShurikenSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit RequestAdditionalShurikenSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Swings the anchor from side to side while the sling waits; no pipeline runs it.
class RotateShurikenAimSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit RotateShurikenAimSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    Engine::Injected<FrameTimer> _frameTimer{this};
    Engine::Injected<ShurikenConfig> _config{this};
    float _direction = 1.0f;
};

/// Throws the held shuriken along the anchor's up direction at a press; no pipeline runs it.
class ThrowShurikenSystem final : public Engine::Entities::ReactiveSystem<InputEntity>, public Engine::Injectable {
public:
    explicit ThrowShurikenSystem(Contexts& contexts);

private:
    bool Filter(InputEntity entity) const override { return entity.isPressed(); }
    void Execute(std::span<const InputEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<ShurikenConfig> _config{this};
};

/// The pull vector clamped to the cone of `maxAimAngle` degrees about straight down and to `maxAimDistance`.
Engine::Vector3 ClampSlingPull(Engine::Vector3 pull, float maxAimAngle, float maxAimDistance);
/// The velocity that a release with this pull gives: opposite to it, full speed at `maxAimDistance`.
Engine::Vector3 SlingThrowVelocity(Engine::Vector3 pull, float maxAimDistance, float moveSpeed);

} // namespace Kelmaro
