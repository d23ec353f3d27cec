#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

class Contexts;

namespace Kelmaro {

class TimerService;

/// Starts a short timer, to no effect, whenever a bubble set is laid out.
class BubbleSetDebugSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit BubbleSetDebugSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isBubbleSet(); }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _bubblesGroup;
    Engine::Injected<TimerService> _timerService{this};
};

/// Watches for the player's attack turn, to no effect.
class CountBubblesDebugSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit CountBubblesDebugSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> /*entities*/) override {}

    Contexts& _contexts;
};

/// Sets both bubble counters to zero when a fight's clock starts and at each of the player's attack turns.
class ResetBubblesCollectedDebugSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit ResetBubblesCollectedDebugSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Watches damage requests, to no effect.
class DamageDebugSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit DamageDebugSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.hasDealDamageRequest(); }
    void Execute(std::span<const GameEntity> /*entities*/) override {}
};

} // namespace Kelmaro
