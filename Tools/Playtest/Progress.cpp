/*
 * Takes a snapshot of the player's permanent progress from the meta context and turns it into
 * JSON. Read answers empty until the Core scene and the four components it needs are all there, so
 * a game still loading is not mistaken for a player without progress.
 */
#include "Tools/Playtest/Progress.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <nlohmann/json.hpp>

namespace Playtest {

std::optional<Progress> Progress::Read() {
    // The stat cap below is resolved from this scene's container, so the scene has to exist first.
    if (!Engine::Scenes::Find("Core")) {
        return std::nullopt;
    }
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasCharacterProgression() || !meta.hasStoredResources() || !meta.hasSimpleUpgradeMaxHealth() ||
        !meta.hasSimpleUpgradeBaseDamage()) {
        return std::nullopt;
    }
    const int caps = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::CharacterProgressionConfig>().maxStatsLevel;
    const Kelmaro::CharacterProgressionComponent& stats = meta.characterProgression();
    const int bought = stats.attackStatLevel + stats.defenceStatLevel + stats.healthStatLevel;
    Progress progress;
    progress.characterLevel = stats.characterLevel;
    // Each completed character level counts as a full cap in all three stats. With a cap of 10,
    // character level 2 and stats at 4, 5 and 3, bought is 12, statLevels is 12 + 60 = 72 and
    // perks is 4 + 1 + 0 = 5. Without the caps > 0 guards, a cap of 0 would add two perks.
    progress.statLevels = bought + stats.characterLevel * caps * 3;
    // A perk comes at one and at two caps' worth of stat levels within each character level.
    progress.perks = stats.characterLevel * 2 + (caps > 0 && bought >= caps) + (caps > 0 && bought >= 2 * caps);
    // A level of -1 means none bought.
    progress.simpleUpgrades = meta.simpleUpgradeMaxHealth().level + 1 + meta.simpleUpgradeBaseDamage().level + 1;
    const auto& values = meta.storedResources().values;
    const auto coins = values.find(Kelmaro::ResourceType::SoftCurrency);
    progress.coins = coins == values.end() ? 0 : coins->second;
    return progress;
}

nlohmann::ordered_json Progress::ToJson() const {
    return {
        {"characterLevel", characterLevel}, {"statLevels", statLevels}, {"perks", perks},
        {"simpleUpgrades", simpleUpgrades}, {"coins", coins},
    };
}

} // namespace Playtest
