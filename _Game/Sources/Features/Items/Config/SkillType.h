#pragma once

namespace Kelmaro {

/// What a bought item does to the run.
enum class SkillType {
    None = 0,
    Heal = 1,
    MaxHealth = 2,
    AttackBoost = 3,
    Evasion = 4,
    Armor = 5,
    CritDamageBoost = 6,
    CritDamageChance = 7,
    LifeSteal = 8,
    MultiAttack = 9,
    BiggerShuriken = 10,
    AdditionalShuriken = 11,
};

} // namespace Kelmaro
