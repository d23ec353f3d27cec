#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Progression/Services/StatType.h"

class Contexts;

namespace Kelmaro {

struct CharacterProgressionComponent;
class CharacterProgressionConfig;
class PerksService;
class UpgradeLevel;

/// Stat levels, values and the price of the next stat level, from the progression state and its configuration.
class CharacterStatService final : public Engine::Injectable {
public:
    CharacterStatService(Contexts& contexts, CharacterProgressionConfig& config);

    int GetStatLevel(StatType type) const;
    /// The level of that stat in a progression state.
    static int StatLevelIn(const CharacterProgressionComponent& progression, StatType type);
    int GetBasicStatValue(StatType type) const;
    /// The stat's gain over the whole character level; the caller passes an index inside the table.
    int GetMaxStatValueOnCharacterLevel(StatType type, int characterLevel) const;
    int GetStatValue(StatType type) const;
    /// The share that `statLevel` stat levels of the current character level give.
    int GetStatBonusValue(StatType type, int statLevel) const;
    bool CanUpgradeStat(StatType type) const;
    /// One price for all three stats; it grows only with the character level.
    int GetStatPrice() const;
    /// Every stat level ever bought.
    int GetLevelsSum() const;

private:
    /// The table entry that a character level uses: levels past the end repeat the last one.
    int EntryFor(int characterLevel) const;
    /// One stat level's share of a character level's gain; nothing when the cap allows no level.
    int ShareOf(StatType type, int characterLevel) const;

    Contexts& _contexts;
    CharacterProgressionConfig& _config;
};

/// The character's permanent attack, defence and health, and the stat upgrades that grant perks and level-ups.
class CharacterProgressionService final : public Engine::Injectable {
public:
    CharacterProgressionService(Contexts& contexts, CharacterProgressionConfig& config);

    /// The attack stat with the attack boost of the perks.
    int GetAttack() const;
    /// The health stat with the health boost of the perks; the simple-upgrade bonus is the caller's to add.
    int GetMaxHealth() const;
    int GetDefence() const;
    int GetMaxStatLevel() const;
    /// The count of stat levels at which the perk is granted; 0 for a perk that no level holds.
    int GetStatsLevelForPerk(const UpgradeLevel& perk) const;
    /// Adds one level to the stat and grants what it earns. Payment is the caller's.
    void UpgradeStat(StatType type);
    /// Records a granted perk in the level of its kind.
    void AddPerk(const UpgradeLevel& perk);

private:
    Contexts& _contexts;
    CharacterProgressionConfig& _config;
    Engine::Injected<CharacterStatService> _statService{this};
    Engine::Injected<PerksService> _perksService{this};
};

/// The value with its boost: the product is formed in single precision and rounded half to even.
int WithBoost(int value, float boost);

} // namespace Kelmaro
