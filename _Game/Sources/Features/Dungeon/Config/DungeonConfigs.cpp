/*
 * Registers the fields of the level tree, from a single encounter up to the list of zones, and
 * checks rules that a constraint on one field cannot express. Describe ties members to their keys,
 * limits and tooltips, while Validate reads the filled-in values and throws an error naming the
 * offending setting. The zone arithmetic in DungeonService depends on the check of the loop start.
 */
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"

void Encounter::Describe(Engine::Fields& fields) {
    fields.Add("enemy", enemy).Required().Tooltip("The enemy to spawn.");
    fields.Add("coinReward", coinReward).AtLeast(0).Tooltip("Coins the enemy drops when killed.");
}

void DungeonWaveConfig::Describe(Engine::Fields& fields) {
    fields.Add("content", content).Required().Tooltip("The wave's enemies.");
    fields.Add("bubbleSet", bubbleSet).Tooltip("The sling board's bubble set while this wave is current.");
    fields.Add("IsBossWave", IsBossWave).Tooltip("Warns the player of a boss.");
}

namespace Kelmaro {

void DungeonStageConfig::Describe(Engine::Fields& fields) {
    fields.Add("waves", waves).Required().Tooltip("The waves in play order.");
}

void DungeonConfig::Describe(Engine::Fields& fields) {
    fields.Add("dungeonName", dungeonName);
    fields.Add("Background", Background).Tooltip("Shown behind the level.");
    fields.Add("stages", stages).Required().Tooltip("The stages in play order.");
    fields.Add("Skills", Skills).Tooltip("The items the item pick may offer in this level.");
}

void DungeonConfig::Validate() {
    for (size_t index = 0; index < Skills.size(); ++index) {
        // Empty slots are passed over; only an item that is present must carry a skill
        // configuration. The first one without it stops the check, and the error gives its index
        // and name.
        if (Skills[index] && !Skills[index]->skillConfig) {
            throw Engine::Error("expected \"Skills\"[{}] ({}) to have a \"skillConfig\"", index, Skills[index]->name());
        }
    }
}

void ZoneConfig::Describe(Engine::Fields& fields) {
    fields.Add("dungeons", dungeons).Required().Tooltip("The zone's levels in play order.");
}

void DungeonsFeatureConfig::Describe(Engine::Fields& fields) {
    fields.Add("objectsSpawnPerFrame", objectsSpawnPerFrame).AtLeast(0).Tooltip("Filler objects made per frame.");
    fields.Add("gameScene", gameScene).Required().Tooltip("Loaded additively for every level.");
    fields.Add("shurikenScene", shurikenScene).Required().Tooltip("Loaded additively for every stage.");
    fields.Add("zones", zones).Required().Tooltip("The zones in play order.");
    fields.Add("loopAgainFrom", loopAgainFrom).AtLeast(0).Tooltip("Where the zone list replays from once exhausted.");
    fields.Add("loopRandom", loopRandom).Tooltip("Replayed zones play their levels in a shuffled order.");
    fields.Add("isDummy", isDummy).Tooltip("Level tutorials are not started.");
}

void DungeonsFeatureConfig::Validate() {
    // The number of zones minus loopAgainFrom is the length of the replayed part and serves as a
    // divisor in DungeonService, so it must be at least 1. With 3 zones, 2 passes and replays the
    // last zone alone, while 3 throws. An empty zone list fails even at 0, and the cast turns a
    // negative number into a huge one that fails too.
    if (static_cast<size_t>(loopAgainFrom) >= zones.size()) {
        throw Engine::Error("expected \"loopAgainFrom\" below the number of zones ({}), found {}", zones.size(),
                            loopAgainFrom);
    }
}

} // namespace Kelmaro
