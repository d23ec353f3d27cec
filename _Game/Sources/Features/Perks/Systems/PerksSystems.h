#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string_view>

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

class CharacterProgressionService;
class PerksService;
class SimpleUpgradesService;

/// The settings keys of the five perk levels and the two flat-upgrade levels, in the order they are written.
struct PerkLevelKeys {
    static constexpr std::string_view HealthBoost = "kel.health_BoostLevel";
    static constexpr std::string_view AttackBoost = "kel.attackBoost_BoostLevel";
    static constexpr std::string_view EnemyHealthDecrease = "kel.enemyHealth_DecreaseLevel";
    static constexpr std::string_view GoldBoost = "kel.gold_BoostLevel";
    static constexpr std::string_view FreeReroll = "kel.freeReroll_BoostLevel";
    static constexpr std::string_view SimpleHealth = "kel.simpleHealthLevel";
    static constexpr std::string_view SimpleDamage = "kel.simpleDamageLevel";
};

/// Loads the perk levels and the flat-upgrade levels once, before the first frame; −1 means none yet.
class LoadPerksLevelsSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit LoadPerksLevelsSystem(Contexts& contexts);
    void Initialize() override;

private:
    int Level(std::string_view key) const;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

/// Gives the arriving player character the maximum health of its progress and flat upgrade, and fills it.
class SetPlayerMaxHealthSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit SetPlayerMaxHealthSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isPlayer(); }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
};

/// Hands out the run's free rerolls as each run starts.
class SetFreeRerollsSystem final : public EnterGameStateSystem {
public:
    explicit SetFreeRerollsSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

    Engine::Injected<PerksService> _perksService{this};
};

/// Writes all seven levels to the settings store whenever one changes; flushing is left to the save requests.
class SavePerksLevelsSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit SavePerksLevelsSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity /*entity*/) const override { return true; }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

} // namespace Kelmaro
