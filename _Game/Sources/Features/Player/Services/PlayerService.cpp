/*
 * Works out the player's bullet damage for display. The formula is a free function because the
 * attack system applies it too, before critical hits and armour, so a change here alters both the
 * number shown and the damage dealt.
 */
#include "_Game/Sources/Features/Player/Services/PlayerService.h"

#include "Engine/Core/Math.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <algorithm>

namespace Kelmaro {

// The boosts are added together, not compounded: damage 10, upgrade 5, perk 0.2 and skill 0.1 give
// 15 * 1.3 = 19.5, so 20.
int BoostedAttackDamage(int damage, int upgradeBonus, float perkBoost, float skillBoost) {
    // Rounding up makes the result sensitive to tiny float differences, so another order of
    // additions or double precision can shift it by 1.
    const float factor = perkBoost + 1.0f + skillBoost;
    const float boosted = factor * static_cast<float>(damage + upgradeBonus);
    return std::max(0, Engine::CeilToInt(boosted));
}

PlayerService::PlayerService(Contexts& contexts, PerksService& perksService, SimpleUpgradesService& upgradesService,
                             SkillService& skillService)
    : _contexts(contexts),
      _perksService(perksService),
      _upgradesService(upgradesService),
      _skillService(skillService) {}

int PlayerService::CalculateDamage() const {
    const GameEntity player = _contexts.game().playerEntity();
    if (!player.isEnabled()) {
        return 0;
    }
    // A player without a damage component counts as 0 here, yet the upgrade bonus is still added
    // and boosted.
    const int damage = player.hasDamage() ? player.damage().value : 0;
    return BoostedAttackDamage(damage, _upgradesService.GetDamageBonus(),
                               _perksService.GetCurrentUpgradeValue(BoostType::AttackBoost),
                               _skillService.GetSkillBonus(SkillType::AttackBoost));
}

} // namespace Kelmaro
