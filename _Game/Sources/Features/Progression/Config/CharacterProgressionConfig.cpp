/*
 * Lists the configuration fields with their limits, which the stat services lean on when they
 * divide by the cap, index the table and hand out perks.
 */
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"

#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"

namespace Kelmaro {

void CharacterStatLevelConfig::Describe(Engine::Fields& fields) {
    fields.Add("maxAttack", maxAttack).AtLeast(0);
    fields.Add("maxDefence", maxDefence).AtLeast(0);
    fields.Add("maxHealth", maxHealth).AtLeast(0);
    // Both perks have to be set, because UpgradeStat dereferences them without a test once their
    // threshold is met.
    fields.Add("perk1", perk1).Required();
    fields.Add("perk2", perk2).Required();
}

void CharacterProgressionConfig::Describe(Engine::Fields& fields) {
    // A cap of 0 is allowed: CanUpgradeStat then refuses every stat and ShareOf returns 0 instead
    // of dividing.
    fields.Add("maxStatsLevel", maxStatsLevel).AtLeast(0).Tooltip("Levels each stat gains per character level.");
    fields.Add("basicStatLevelPrice", basicStatLevelPrice)
        .AtLeast(0)
        .Tooltip("Soft currency; times character level + 1.");
    fields.Add("basicAttack", basicAttack);
    fields.Add("basicDefence", basicDefence);
    fields.Add("basicHealth", basicHealth);
    fields.Add("statsOnCharacterLevel", statsOnCharacterLevel).Required();
}

} // namespace Kelmaro
