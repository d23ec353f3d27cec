/*
 * Answers how strong and how far along each boost is. GetCurrentUpgradeValue works the amount out
 * anew from the character's progression and the perk table, while GetCurrentUpgradeLevel reads
 * levels stored in the Meta context. The other two look up a given perk by identity:
 * GetUpgradeValueFromTree returns its unscaled value, GetLevelOfUpgrade its rank among the perks
 * of its kind.
 */
#include "_Game/Sources/Features/Perks/Services/PerksService.h"

#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {
namespace {

// A total is the base plus the scale times each earned boostValue. With perks of 10 and 5 earned,
// AttackBoost gives 0.15, EnemyHealthDecrease 0.85, GoldBoost 1.15 and FreeReroll 15.
struct BoostScale {
    float base;
    float scale;
};

BoostScale ScaleOf(BoostType type) {
    switch (type) {
    case BoostType::HealthBoost:
    case BoostType::AttackBoost:
        return {0, 0.01f};
    case BoostType::EnemyHealthDecrease:
        return {1, -0.01f};
    case BoostType::GoldBoost:
        return {1, 0.01f};
    case BoostType::FreeReroll:
        return {0, 1};
    }
    return {0, 0};
}

bool IsOfKind(const Engine::Ref<UpgradeLevel>& perk, BoostType type) {
    return perk && perk->typeConfig && perk->typeConfig->type == type;
}

} // namespace

PerksService::PerksService(Contexts& contexts, CharacterProgressionConfig& config)
    : _contexts(contexts), _config(config) {
    // Flattened in level order, perk1 before perk2, because GetLevelOfUpgrade counts along this
    // list. Empty slots go in as null and are skipped by IsOfKind.
    for (const CharacterStatLevelConfig& entry : _config.statsOnCharacterLevel) {
        _perks.push_back(entry.perk1);
        _perks.push_back(entry.perk2);
    }
}

float PerksService::GetCurrentUpgradeValue(BoostType type) const {
    const BoostScale boost = ScaleOf(type);
    float value = boost.base;
    const CharacterProgressionComponent& progression = _contexts.meta().characterProgression();
    const int level = progression.characterLevel;
    const int sum = progression.attackStatLevel + progression.defenceStatLevel + progression.healthStatLevel;
    const int caps = _config.maxStatsLevel;
    for (int index = 0; index < static_cast<int>(_config.statsOnCharacterLevel.size()); ++index) {
        const CharacterStatLevelConfig& entry = _config.statsOnCharacterLevel[static_cast<size_t>(index)];
        // Rows below the character's level count in full. In the current row perk1 needs a stat
        // sum of maxStatsLevel and perk2 twice that: with a maximum of 5, stats of 2, 2 and 1 earn
        // perk1, and perk2 waits for a sum of 10.
        if (IsOfKind(entry.perk1, type) && (index < level || (index == level && sum >= caps))) {
            value += boost.scale * entry.perk1->boostValue;
        }
        if (IsOfKind(entry.perk2, type) && (index < level || (index == level && sum >= 2 * caps))) {
            value += boost.scale * entry.perk2->boostValue;
        }
    }
    return value;
}

float PerksService::GetUpgradeValueFromTree(const UpgradeLevel& perk) const {
    for (const CharacterStatLevelConfig& entry : _config.statsOnCharacterLevel) {
        if (entry.perk1 == &perk || entry.perk2 == &perk) {
            return perk.boostValue;
        }
    }
    return 0;
}

// The rank is zero-based: the third listed health perk gets 2. A perk that is not in the list gets
// the count of all listed perks of its kind. Its typeConfig must be set.
int PerksService::GetLevelOfUpgrade(const UpgradeLevel& perk) const {
    const BoostType type = perk.typeConfig->type;
    int before = 0;
    for (const Engine::Ref<UpgradeLevel>& listed : _perks) {
        if (listed == &perk) {
            return before;
        }
        if (IsOfKind(listed, type)) {
            ++before;
        }
    }
    return before;
}

int PerksService::GetCurrentUpgradeLevel(BoostType type) const {
    MetaContext& meta = _contexts.meta();
    // All five levels must be present; until then even one that is already stored reads as 0.
    if (!meta.hasHealthBoostLevel() || !meta.hasEnemyHealthDecreaseLevel() || !meta.hasGoldBoostLevel() ||
        !meta.hasAttackBoostLevel() || !meta.hasFreeRerollLevel()) {
        return 0;
    }
    switch (type) {
    case BoostType::HealthBoost:
        return meta.healthBoostLevel().value;
    case BoostType::EnemyHealthDecrease:
        return meta.enemyHealthDecreaseLevel().value;
    case BoostType::GoldBoost:
        return meta.goldBoostLevel().value;
    case BoostType::AttackBoost:
        return meta.attackBoostLevel().value;
    case BoostType::FreeReroll:
        return meta.freeRerollLevel().value;
    }
    return 0;
}

} // namespace Kelmaro
