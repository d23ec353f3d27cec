#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
} // namespace Kelmaro::Common

namespace Kelmaro {

class CharacterProgressionService;
class DungeonService;
class EnemyConfig;
class PerksService;
class SimpleUpgradesService;
class SkillService;

/// Raises the player's health at once when a health perk or the flat health upgrade is bought during a run.
class UpgradeHealthSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit UpgradeHealthSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override {
        return entity.hasHealthBoostLevel() || entity.hasSimpleUpgradeMaxHealth();
    }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<CharacterProgressionService> _progressionService{this};
    Engine::Injected<SkillService> _skillService{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
};

/// Scales each new enemy's health once: down by the enemy-health perk, up by each pass through the zone list.
class DecreaseEnemyHealthUpgradeSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                               public Engine::Injectable {
public:
    explicit DecreaseEnemyHealthUpgradeSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override {
        return entity.isEnemy() && entity.hasMaxHealth() && !entity.isHealthDecreased();
    }
    void Execute(std::span<const GameEntity> entities) override;

    Engine::Injected<PerksService> _perksService{this};
    Engine::Injected<Common::IStorageService> _storage{this};
    Engine::Injected<DungeonService> _dungeonService{this};
    Engine::Injected<EnemyConfig> _enemyConfig{this};
};

} // namespace Kelmaro
