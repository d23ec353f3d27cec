#pragma once

class Contexts;

namespace Kelmaro {

class PerksService;
class SimpleUpgradesService;
class SkillService;

/// The damage of one bullet before chance and armour: the attack, raised by the perk and item boosts, rounded up.
/// Single precision, as the rules are written; never below 0.
int BoostedAttackDamage(int damage, int upgradeBonus, float perkBoost, float skillBoost);

/// The player's damage as the views show it, without critical hits or the target's armour.
class PlayerService final {
public:
    PlayerService(Contexts& contexts, PerksService& perksService, SimpleUpgradesService& upgradesService,
                  SkillService& skillService);

    /// 0 while there is no player.
    int CalculateDamage() const;

private:
    Contexts& _contexts;
    PerksService& _perksService;
    SimpleUpgradesService& _upgradesService;
    SkillService& _skillService;
};

} // namespace Kelmaro
