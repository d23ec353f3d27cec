/*
 * Turns the stored progression and its configuration into stat values, prices and rewards.
 * CharacterStatService only reads: finished character levels count with their full gain, the
 * current one by its stat levels. CharacterProgressionService adds perk boosts on top and is the
 * one that writes, through UpgradeStat. The shared state is the progression component in the Meta
 * context, so values are worked out afresh on each call and nothing is cached.
 */
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"

#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>
#include <cmath>

namespace Kelmaro {

int WithBoost(int value, float boost) {
    // Storing the product as a float matters for the rounding. 25 with a boost of 0.1f gives
    // exactly 2.5 here, which rounds to 2 and returns 27; multiplied in double precision it would
    // lie just above 2.5 and return 28.
    const float product = static_cast<float>(value) * boost;
    // The default rounding mode sends halves to the even neighbour.
    return value + static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

CharacterStatService::CharacterStatService(Contexts& contexts, CharacterProgressionConfig& config)
    : _contexts(contexts), _config(config) {}

int CharacterStatService::GetStatLevel(StatType type) const {
    return StatLevelIn(_contexts.meta().characterProgression(), type);
}

int CharacterStatService::StatLevelIn(const CharacterProgressionComponent& progression, StatType type) {
    switch (type) {
    case StatType::Attack:
        return progression.attackStatLevel;
    case StatType::Defence:
        return progression.defenceStatLevel;
    case StatType::Health:
        return progression.healthStatLevel;
    }
    return 0;
}

int CharacterStatService::GetBasicStatValue(StatType type) const {
    switch (type) {
    case StatType::Attack:
        return _config.basicAttack;
    case StatType::Defence:
        return _config.basicDefence;
    case StatType::Health:
        return _config.basicHealth;
    }
    return 0;
}

int CharacterStatService::GetMaxStatValueOnCharacterLevel(StatType type, int characterLevel) const {
    const CharacterStatLevelConfig& entry = _config.statsOnCharacterLevel.at(static_cast<size_t>(characterLevel));
    switch (type) {
    case StatType::Attack:
        return entry.maxAttack;
    case StatType::Defence:
        return entry.maxDefence;
    case StatType::Health:
        return entry.maxHealth;
    }
    return 0;
}

int CharacterStatService::EntryFor(int characterLevel) const {
    // With three entries, character level 1 uses index 1 and level 5 uses index 2. An empty table
    // gives -1, which the checked at() in GetMaxStatValueOnCharacterLevel answers with
    // std::out_of_range.
    return std::min(characterLevel, static_cast<int>(_config.statsOnCharacterLevel.size()) - 1);
}

int CharacterStatService::ShareOf(StatType type, int characterLevel) const {
    if (_config.maxStatsLevel <= 0) {
        return 0;
    }
    // The division drops the remainder. A gain of 52 over a cap of 5 gives 10 per stat level, so
    // five levels show 50; the full 52 counts once the character level is complete, as
    // GetStatValue then adds the undivided gain.
    return GetMaxStatValueOnCharacterLevel(type, EntryFor(characterLevel)) / _config.maxStatsLevel;
}

int CharacterStatService::GetStatValue(StatType type) const {
    const int level = _contexts.meta().characterProgression().characterLevel;
    int value = GetBasicStatValue(type);
    // With a basic value of 10, gains of 50 and 70 and a cap of 5, character level 1 with stat
    // level 2 gives 10 + 50 + 14 * 2 = 88.
    for (int completed = 0; completed < level; ++completed) {
        value += GetMaxStatValueOnCharacterLevel(type, EntryFor(completed));
    }
    return value + ShareOf(type, level) * GetStatLevel(type);
}

int CharacterStatService::GetStatBonusValue(StatType type, int statLevel) const {
    return ShareOf(type, _contexts.meta().characterProgression().characterLevel) * statLevel;
}

bool CharacterStatService::CanUpgradeStat(StatType type) const {
    return GetStatLevel(type) < _config.maxStatsLevel;
}

int CharacterStatService::GetStatPrice() const {
    // The character level counts from 0, hence the + 1: a basic price of 100 stays 100 at level 0
    // and becomes 300 at level 2.
    return _config.basicStatLevelPrice * (_contexts.meta().characterProgression().characterLevel + 1);
}

int CharacterStatService::GetLevelsSum() const {
    const CharacterProgressionComponent& progression = _contexts.meta().characterProgression();
    // A finished character level stands for three full stats, since its stat levels went back to
    // 0. At character level 2 with a cap of 5 and stats at 3, 1 and 0, the sum is 4 + 30 = 34.
    return progression.attackStatLevel + progression.defenceStatLevel + progression.healthStatLevel +
           progression.characterLevel * _config.maxStatsLevel * 3;
}

CharacterProgressionService::CharacterProgressionService(Contexts& contexts, CharacterProgressionConfig& config)
    : _contexts(contexts), _config(config) {}

int CharacterProgressionService::GetAttack() const {
    return WithBoost(_statService->GetStatValue(StatType::Attack),
                     _perksService->GetCurrentUpgradeValue(BoostType::AttackBoost));
}

int CharacterProgressionService::GetMaxHealth() const {
    return WithBoost(_statService->GetStatValue(StatType::Health),
                     _perksService->GetCurrentUpgradeValue(BoostType::HealthBoost));
}

int CharacterProgressionService::GetDefence() const {
    // Taken without a boost, as none of the kinds that AddPerk handles raises defence.
    return _statService->GetStatValue(StatType::Defence);
}

int CharacterProgressionService::GetMaxStatLevel() const {
    return _config.maxStatsLevel;
}

int CharacterProgressionService::GetStatsLevelForPerk(const UpgradeLevel& perk) const {
    const int caps = _config.maxStatsLevel;
    const int entries = static_cast<int>(_config.statsOnCharacterLevel.size());
    // Counts the character levels past the last entry, which goes on being repeated. With three
    // entries, a cap of 5 and character level 4, this is 2, so the last entry starts at 30 + 30 =
    // 60 and its first perk comes at 65. The result is on the same scale as GetLevelsSum.
    const int beyond = std::max(0, _contexts.meta().characterProgression().characterLevel - (entries - 1));
    for (int index = 0; index < entries; ++index) {
        const CharacterStatLevelConfig& entry = _config.statsOnCharacterLevel[static_cast<size_t>(index)];
        const int start = 3 * caps * index + 3 * caps * beyond;
        // Perks are matched by identity, not by content, and the first entry that holds the perk
        // decides.
        if (entry.perk1 == &perk) {
            return start + caps;
        }
        if (entry.perk2 == &perk) {
            return start + 2 * caps;
        }
    }
    return 0;
}

void CharacterProgressionService::UpgradeStat(StatType type) {
    if (!_statService->CanUpgradeStat(type)) {
        return;
    }
    MetaContext& meta = _contexts.meta();
    // A copy is changed and then written back through Replace, so that systems reacting to the
    // component see the change. The thresholds below go on using this copy.
    CharacterProgressionComponent progression = meta.characterProgression();
    switch (type) {
    case StatType::Attack:
        ++progression.attackStatLevel;
        break;
    case StatType::Defence:
        ++progression.defenceStatLevel;
        break;
    case StatType::Health:
        ++progression.healthStatLevel;
        break;
    }
    meta.ReplaceCharacterProgression(progression.characterLevel, progression.attackStatLevel,
                                     progression.defenceStatLevel, progression.healthStatLevel);

    const int caps = _config.maxStatsLevel;
    const int sum = progression.attackStatLevel + progression.defenceStatLevel + progression.healthStatLevel;
    const CharacterStatLevelConfig& entry = _config.statsOnCharacterLevel.at(static_cast<size_t>(
        std::min(progression.characterLevel, static_cast<int>(_config.statsOnCharacterLevel.size()) - 1)));
    // The sum grows by one per call, so testing for equality grants each reward once on the way
    // up. With a cap of 5, the first perk comes at 5, the second at 10 and the new character level
    // at 15, when all three stats are full.
    if (sum == caps) {
        // The boost level is stored before the perk is announced, so whoever reacts to the
        // announcement finds the new level in place.
        AddPerk(*entry.perk1);
        meta.ReplaceAddPerk(entry.perk1);
    }
    if (sum == 2 * caps) {
        AddPerk(*entry.perk2);
        meta.ReplaceAddPerk(entry.perk2);
    }
    if (sum == 3 * caps) {
        // The stat levels start again from 0 in the new character level. The copy still holds the
        // old level, so both calls add 1 to the same number.
        meta.ReplaceCharacterProgression(progression.characterLevel + 1, 0, 0, 0);
        meta.ReplaceCharacterLevelUp(progression.characterLevel + 1);
    }
}

void CharacterProgressionService::AddPerk(const UpgradeLevel& perk) {
    // The level is looked up for this perk and replaces the stored one of its kind; it is not
    // added to it.
    const int level = _perksService->GetLevelOfUpgrade(perk);
    MetaContext& meta = _contexts.meta();
    switch (perk.typeConfig->type) {
    case BoostType::HealthBoost:
        meta.ReplaceHealthBoostLevel(level);
        break;
    case BoostType::EnemyHealthDecrease:
        meta.ReplaceEnemyHealthDecreaseLevel(level);
        break;
    case BoostType::GoldBoost:
        meta.ReplaceGoldBoostLevel(level);
        break;
    case BoostType::AttackBoost:
        meta.ReplaceAttackBoostLevel(level);
        break;
    case BoostType::FreeReroll:
        meta.ReplaceFreeRerollLevel(level);
        break;
    }
}

} // namespace Kelmaro
