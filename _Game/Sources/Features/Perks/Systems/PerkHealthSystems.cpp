/*
 * Both systems write maximum and current health together, so whoever they touch ends up at full
 * health. The player's is rebuilt from character progress, item skill and flat upgrade when a
 * level is set in the Meta context. An enemy's is multiplied by the perk value and a zone-loop
 * factor once it has a maximum health in the Game context, and the HealthDecreased flag then keeps
 * it out of further runs.
 */
#include "_Game/Sources/Features/Perks/Systems/PerkHealthSystems.h"

#include "Engine/Core/Math.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <algorithm>

namespace Kelmaro {

UpgradeHealthSystem::UpgradeHealthSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::HealthBoostLevel().Added(),
                                                     MetaMatcher::SimpleUpgradeMaxHealth().Added())),
      _contexts(contexts) {}

void UpgradeHealthSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    const GameEntity player = _contexts.game().playerEntity();
    // With no live player there is nothing to update; SetPlayerMaxHealthSystem asks the services
    // again when a player arrives.
    if (!player.isEnabled()) {
        return;
    }
    const int health = _progressionService->GetMaxHealth();
    const float itemBonus = _skillService->GetSkillBonus(SkillType::MaxHealth);
    // The item bonus is a fraction of the progress health alone, and the flat bonus is added
    // unscaled: 200 health, a bonus of 0.1 and 30 flat give 200 + 20 + 30 = 250.
    const int maxHealth =
        health + Engine::RoundToInt(itemBonus * static_cast<float>(health)) + _upgradesService->GetHealthBonus();
    player.ReplaceMaxHealth(maxHealth);
    player.ReplaceHealth(maxHealth);
}

DecreaseEnemyHealthUpgradeSystem::DecreaseEnemyHealthUpgradeSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Enemy(), GameMatcher::MaxHealth()})
                                              .NoneOf({GameMatcher::HealthDecreased()}))) {}

void DecreaseEnemyHealthUpgradeSystem::Execute(std::span<const GameEntity> entities) {
    const float decrease = _perksService->GetCurrentUpgradeValue(BoostType::EnemyHealthDecrease);
    // A negative stored zone reads as the first, as everywhere else that reads the progress.
    const int zone = std::max(0, _storage->GetInt(DungeonService::ZoneKey));
    // A negative loop count is taken as zero, which leaves the factor at 1.
    const int loops = std::max(0, _dungeonService->ZoneLoopCount(zone));
    // Loops add up rather than compound: at 0.5 per loop, two loops give 2.0, not 2.25.
    const float factor = 1.0f + _enemyConfig->healthMultiplierPerLoop * static_cast<float>(loops);
    for (const GameEntity& enemy : entities) {
        // Checked again after Filter, because a second pass would scale the health that is already
        // scaled.
        if (enemy.isHealthDecreased()) {
            continue;
        }
        // With a factor of 2.0 and a perk value of 0.9, an enemy of 50 gets 90.
        const float scaled = factor * (decrease * static_cast<float>(enemy.maxHealth().value));
        const int health = Engine::RoundToInt(scaled);
        enemy.ReplaceHealth(health);
        enemy.ReplaceMaxHealth(health);
        enemy.isHealthDecreased(true);
    }
}

} // namespace Kelmaro
