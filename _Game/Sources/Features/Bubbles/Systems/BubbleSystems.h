#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Features/Physics/Systems/ContactReactiveSystems.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Engine {
class GameObject;
}

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class BubblesConfig;
class ShurikenConfig;
class TimerService;

/// The bubble set of the wave being played, or nothing when the level has none for it.
Engine::Ref<Engine::GameObject> CurrentWaveBubbleSet(Contexts& contexts);

/// Takes a bubble that reaches the collector off the board, and turns a resource bubble into the run's currency.
class CountPointsFromBubblesSystem final : public TriggerReactiveSystem, public Engine::Injectable {
public:
    explicit CountPointsFromBubblesSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isBubblePointsCollector(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.hasBubble(); }
    void Execute(InputEntity contact, GameEntity collector, GameEntity bubble) override;

    Engine::Injected<Common::IObjectPoolService> _pool{this};
};

/// A hit on the reset bubble asks for the set to be made again, after a freeze of time when the configuration wants
/// one.
class RequestBubbleResetOnHitSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                            public Engine::Injectable {
public:
    explicit RequestBubbleResetOnHitSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IObjectPoolService> _pool{this};
    Engine::Injected<ShurikenConfig> _shurikenConfig{this};
    Engine::Injected<BubblesConfig> _config{this};
};

/// Takes every bubble off the board when the run ends.
class CleanupBubblesSystem final : public EnterGameStateSystem {
public:
    explicit CleanupBubblesSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

    Engine::Entities::Group<GameEntity>& _bubbles;
    std::vector<GameEntity> _buffer;
    Engine::Injected<Common::IObjectPoolService> _pool{this};
};

/// Makes the wave's bubble set at the spawner once the board of a stage is loaded, clearing what is left of the last.
class SpawnBubbleSetSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit SpawnBubbleSetSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isSpawnAbsorbingItemsRequest(); }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _hitBubbles;
    std::vector<GameEntity> _buffer;
    Engine::Injected<Common::IObjectPoolService> _pool{this};
};

/// Makes the wave's bubble set again when it is asked to; bubbles that already burst keep falling.
class ResetBubbleSetSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit ResetBubbleSetSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isBubbleResetRequest(); }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IObjectPoolService> _pool{this};
};

/// Chooses the reset bubble of each new set, armoured and held still for its first second.
class PickResetBubbleSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit PickResetBubbleSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isBubbleSet(); }
    void Execute(std::span<const GameEntity> entities) override;
    void Pick();

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _candidates;
    std::vector<GameEntity> _buffer;
    Engine::Injected<TimerService> _timerService{this};
    Engine::Injected<BubblesConfig> _config{this};
};

} // namespace Kelmaro
