#pragma once

#include "Engine/Content/Asset.h"

#include <vector>

namespace Kelmaro {

class UpgradeLevel;

/// What the three stats gain over one whole character level, and the two perks granted on the way.
struct CharacterStatLevelConfig {
    void Describe(Engine::Fields& fields);

    int maxAttack = 0;
    int maxDefence = 0;
    int maxHealth = 0;
    /// Granted when the three stat levels together reach one cap's worth.
    Engine::Ref<UpgradeLevel> perk1;
    /// Granted at two caps' worth.
    Engine::Ref<UpgradeLevel> perk2;
};

/// The character's permanent stats: caps, prices, starting values and what each character level adds.
class CharacterProgressionConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Levels each stat can gain within one character level.
    int maxStatsLevel = 0;
    int basicStatLevelPrice = 0;
    int basicAttack = 0;
    int basicDefence = 0;
    int basicHealth = 0;
    /// One entry per character level; levels past the end repeat the last entry.
    std::vector<CharacterStatLevelConfig> statsOnCharacterLevel;
};

} // namespace Kelmaro
