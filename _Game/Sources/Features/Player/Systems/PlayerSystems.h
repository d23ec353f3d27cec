#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Engine {
class GameObject;
}

namespace Kelmaro::Common {
class IObjectPoolService;
} // namespace Kelmaro::Common

namespace Kelmaro {

class CharacterProgressionService;
class EntityProcessorService;
class PerksService;
class PlayerConfig;
class SimpleUpgradesService;

/// Puts the player character on its spawn point as each run starts, at the health of its progress and upgrade.
class SpawnPlayerSystem final : public EnterGameStateSystem {
public:
    explicit SpawnPlayerSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

    Engine::Entities::Group<GameEntity>& _spawnPoints;
    /// The character of the last run, whose entity a reset of the run's entities may have ended already.
    Engine::Ref<Engine::GameObject> _character;
    Engine::Injected<PlayerConfig> _config{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<EntityProcessorService> _entityProcessor{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    Engine::Injected<CharacterProgressionService> _progressionService{this};
};

/// Gives the freshly spawned player its fighting stats from its progress, the attack perk and its base stats.
class InitPlayerStatsSystem final : public EnterGameStateSystem {
public:
    explicit InitPlayerStatsSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<PerksService> _perksService{this};
    Engine::Injected<PlayerConfig> _config{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
};

/// Plays the player's attack animation for each shot that is due.
class SetPlayerAttackSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit SetPlayerAttackSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isPlayer() && entity.hasHealth(); }
    void Execute(std::span<const GameEntity> entities) override;

    const Engine::Animator::ParameterId _attack{"Attack"};
};

} // namespace Kelmaro
