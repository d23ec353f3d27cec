#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Perks/Config/BoostType.h"

#include <vector>

class Contexts;

namespace Kelmaro {

class CharacterProgressionConfig;
class UpgradeLevel;

/// Turns the perks that the character's progress has earned into the values of the five boosts.
class PerksService final : public Engine::Injectable {
public:
    PerksService(Contexts& contexts, CharacterProgressionConfig& config);

    /// A fraction for the health and attack boosts, a multiplier for enemy health and gold, a count of rerolls.
    float GetCurrentUpgradeValue(BoostType type) const;
    /// The perk's own amount, unscaled; 0 for a perk that no character level holds.
    float GetUpgradeValueFromTree(const UpgradeLevel& perk) const;
    /// The perk's position among the perks of its kind; for a perk not in the list, how many of its kind there are.
    int GetLevelOfUpgrade(const UpgradeLevel& perk) const;
    /// The stored level of the kind; 0 until all five levels exist.
    int GetCurrentUpgradeLevel(BoostType type) const;

private:
    Contexts& _contexts;
    CharacterProgressionConfig& _config;
    /// Each character level's first perk, then its second.
    std::vector<Engine::Ref<UpgradeLevel>> _perks;
};

} // namespace Kelmaro
