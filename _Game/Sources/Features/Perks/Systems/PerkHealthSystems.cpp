#include "_Game/Sources/Features/Perks/Systems/PerkHealthSystems.h"

#include "Engine/Core/Math.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

namespace Kelmaro {

UpgradeHealthSystem::UpgradeHealthSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::HealthBoostLevel().Added(),
                                                     MetaMatcher::SimpleUpgradeMaxHealth().Added())),
      _contexts(contexts) {}

void UpgradeHealthSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    const GameEntity player = _contexts.game().playerEntity();
    if (!player.isEnabled()) {
        return;
    }
    const int health = _progressionService->GetMaxHealth();
    const float itemBonus = _skillService->GetSkillBonus(SkillType::MaxHealth);
    const int maxHealth =
        health + Engine::RoundToInt(itemBonus * static_cast<float>(health)) + _upgradesService->GetHealthBonus();
    player.ReplaceMaxHealth(maxHealth);
    player.ReplaceHealth(maxHealth);
}

} // namespace Kelmaro
