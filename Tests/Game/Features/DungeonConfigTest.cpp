/*
 * Loads dungeon configurations from JSON written by the tests and checks both the resulting object
 * tree and the errors for content that breaks a rule. A feature configuration holds zones, zones
 * refer to dungeon files, dungeons to stage files, and stages hold waves of enemies. SetUp writes
 * one valid tree, which the failure cases reuse so that the rest of their content resolves.
 * FeatureJson and StageJson paste their argument in unchecked, which lets the same helpers produce
 * valid and broken files.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"

using namespace Kelmaro;
using testing::HasSubstr;

namespace {

/// A feature configuration over the given zones, loaded from the first of them.
std::string FeatureJson(std::string_view zones, int loopAgainFrom = 0) {
    // Doubled braces are literal braces to fmt; the two single pairs take zones and loopAgainFrom.
    // The zones text must already be a JSON array.
    return fmt::format(R"({{"type": "DungeonsFeatureConfig", "objectsSpawnPerFrame": 4,
        "gameScene": "Game", "shurikenScene": "Board", "zones": {}, "loopAgainFrom": {}, "loopRandom": true}})",
                       zones, loopAgainFrom);
}

std::string StageJson(std::string_view waves) {
    return fmt::format(R"({{"type": "DungeonStageConfig", "waves": {}}})", waves);
}

// This text is passed to fmt as an argument, never as part of a format string, so its braces stay
// single.
constexpr std::string_view Goblin = R"({"enemy": "Templates/Goblin.json", "coinReward": 3})";

/// Dungeon configurations read from content, as the game reads them.
class DungeonConfigTest : public EngineTest {
protected:
    // These are the types that the JSON names in its type fields. Zones and waves carry no such
    // field and are read as plain parts of their parent.
    void RegisterTypes(Engine::TypeRegistry& types) override {
        types.Add<DungeonsFeatureConfig, DungeonConfig, DungeonStageConfig>();
        types.Add<SkillConfig, MaxHealthSkillConfig, ItemConfig>();
    }

    void SetUp() override {
        content.Write("Templates/Goblin.json", R"({"name": "Goblin"})");
        content.Write("Templates/Ogre.json", R"({"name": "Ogre"})");
        content.Write("Templates/Bubbles.json", R"({"name": "Bubbles"})");
        // The first wave leaves out bubbleSet and IsBossWave, while the second sets both and adds
        // an Ogre to the Goblin, so one stage covers the defaults and the explicit values.
        content.Write("Config/StageA.json", StageJson(fmt::format(R"([{{"content": [{}]}},
            {{"content": [{}, {{"enemy": "Templates/Ogre.json", "coinReward": 20}}],
              "bubbleSet": "Templates/Bubbles.json", "IsBossWave": true}}])",
                                                                  Goblin, Goblin)));
        content.Write("Config/StageB.json", StageJson(fmt::format(R"([{{"content": [{}]}}])", Goblin)));
        content.Write("Config/Cave.json", R"({"type": "DungeonConfig", "dungeonName": "Cave",
            "stages": ["Config/StageA.json", "Config/StageB.json"]})");
        // The name is left out here, and the tree must still load: dungeonName is optional.
        content.Write("Config/Tower.json", R"({"type": "DungeonConfig", "stages": ["Config/StageB.json"]})");
        // The Cave file is listed in both zones so that sharing can be checked. The replay start
        // of 1 is the last index two zones allow.
        content.Write("Config/Dungeons.json", FeatureJson(R"([{"dungeons": ["Config/Cave.json"]},
                                      {"dungeons": ["Config/Tower.json", "Config/Cave.json"]}])",
                                                          1));
        EngineTest::SetUp();
    }
};

TEST_F(DungeonConfigTest, TheTreeLoadsInPlayOrderAndSharesEachAsset) {
    const auto config = Engine::Resources::Load<DungeonsFeatureConfig>("Config/Dungeons.json");
    EXPECT_EQ(config->objectsSpawnPerFrame, 4);
    EXPECT_EQ(config->gameScene, "Game");
    EXPECT_EQ(config->shurikenScene, "Board");
    EXPECT_EQ(config->loopAgainFrom, 1);
    EXPECT_TRUE(config->loopRandom);
    // The JSON has no isDummy, so this reads its default.
    EXPECT_FALSE(config->isDummy);
    ASSERT_EQ(config->zones.size(), 2u);
    ASSERT_EQ(config->zones[1].dungeons.size(), 2u);
    EXPECT_EQ(config->zones[1].dungeons[1], config->zones[0].dungeons[0]) << "one file is one asset";

    // The references from here on point into the tree that config keeps loaded, so config has to
    // stay in scope while they are used.
    const DungeonConfig& cave = *config->zones[0].dungeons[0];
    EXPECT_EQ(cave.dungeonName, "Cave");
    ASSERT_EQ(cave.stages.size(), 2u);
    const DungeonStageConfig& first = *cave.stages[0];
    ASSERT_EQ(first.waves.size(), 2u);
    EXPECT_FALSE(first.waves[0].IsBossWave);
    // An absent object reference loads as empty rather than as an error, so code that reads
    // bubbleSet must test it first.
    EXPECT_FALSE(first.waves[0].bubbleSet);
    const DungeonWaveConfig& boss = first.waves[1];
    EXPECT_TRUE(boss.IsBossWave);
    EXPECT_EQ(boss.bubbleSet->name(), "Bubbles");
    ASSERT_EQ(boss.content.size(), 2u);
    EXPECT_EQ(boss.content[0].enemy->name(), "Goblin");
    EXPECT_EQ(boss.content[0].coinReward, 3);
    EXPECT_EQ(boss.content[1].enemy->name(), "Ogre");
    EXPECT_EQ(boss.content[1].coinReward, 20);
    // StageB is reached along two paths, as the second stage of Cave and as the only stage of
    // Tower. Changing a loaded stage would therefore change it in both dungeons.
    EXPECT_EQ(cave.stages[1], config->zones[1].dungeons[0]->stages[0]) << "stages are shared between levels";
}

// The items and their skills are written inline as typed objects, where the stages are given as
// file paths.
TEST_F(DungeonConfigTest, OfferedItemsLoadWithTheirSkillsAndPrices) {
    content.Write("Config/Shop.json", R"({"type": "DungeonConfig", "stages": ["Config/StageB.json"], "Skills": [
        {"type": "ItemConfig", "displayName": "Locket", "basePrice": 10, "pricePerTier": 4, "limitedAmount": true,
         "maxAmount": 2, "skillConfig": {"type": "MaxHealthSkillConfig", "skillType": "MaxHealth", "bonus": 0.25,
                                         "raiseCurrentHealth": true}},
        {"type": "ItemConfig", "displayName": "Fang", "basePrice": 7,
         "skillConfig": {"type": "SkillConfig", "skillType": "LifeSteal", "bonus": 0.1}}]})");
    const auto shop = Engine::Resources::Load<DungeonConfig>("Config/Shop.json");
    ASSERT_EQ(shop->Skills.size(), 2u);
    const ItemConfig& locket = *shop->Skills[0];
    EXPECT_EQ(locket.displayName, "Locket");
    EXPECT_EQ(locket.PriceAt(0), 10);
    // The price grows by pricePerTier for each tier: 10 + 2 * 4 = 18.
    EXPECT_EQ(locket.PriceAt(2), 18);
    EXPECT_TRUE(locket.limitedAmount);
    EXPECT_EQ(locket.maxAmount, 2);
    // The field is declared with the base skill type, so the cast proves that the type named in
    // the JSON was built and its extra field raiseCurrentHealth was not lost.
    const auto* raise = dynamic_cast<const MaxHealthSkillConfig*>(locket.skillConfig.get());
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->skillType, SkillType::MaxHealth);
    EXPECT_FLOAT_EQ(raise->bonus, 0.25f);
    EXPECT_TRUE(raise->raiseCurrentHealth);
    EXPECT_EQ(shop->Skills[1]->skillConfig->skillType, SkillType::LifeSteal);
}

TEST_F(DungeonConfigTest, ContentThatBreaksTheRulesIsRefusedWithItsFileAndField) {
    const std::string oneZone = R"([{"dungeons": ["Config/Cave.json"]}])";
    // One broken file, its content, and the field name that the error must mention.
    struct Case {
        std::string file;
        std::string json;
        std::string field;
    };
    // Each row is aimed at one rule. With a single zone the only valid replay start is 0, so both
    // 1 and -1 are refused; a null entry in a list of stages is refused just as an empty list is.
    const std::vector<Case> cases = {
        {"Config/NoZones.json", FeatureJson("[]"), "zones"},
        {"Config/LoopPastEnd.json", FeatureJson(oneZone, 1), "loopAgainFrom"},
        {"Config/LoopNegative.json", FeatureJson(oneZone, -1), "loopAgainFrom"},
        {"Config/EmptyZone.json", FeatureJson(R"([{"dungeons": ["Config/Cave.json"]}, {"dungeons": []}])"), "dungeons"},
        {"Config/NoScene.json",
         R"({"type": "DungeonsFeatureConfig", "shurikenScene": "Board", "zones": )" + oneZone + "}", "gameScene"},
        {"Config/NoBoard.json", R"({"type": "DungeonsFeatureConfig", "gameScene": "Game", "zones": )" + oneZone + "}",
         "shurikenScene"},
        {"Config/SlowFiller.json",
         R"({"type": "DungeonsFeatureConfig", "objectsSpawnPerFrame": -1, "gameScene": "Game",
             "shurikenScene": "Board", "zones": )" +
             oneZone + "}",
         "objectsSpawnPerFrame"},
        {"Config/ItemWithoutSkill.json",
         R"({"type": "DungeonConfig", "stages": ["Config/StageB.json"],
             "Skills": [{"type": "ItemConfig", "name": "Pebble", "basePrice": 5}]})",
         "skillConfig"},
        {"Config/NoStages.json", R"({"type": "DungeonConfig", "stages": []})", "stages"},
        {"Config/LostStage.json", R"({"type": "DungeonConfig", "stages": ["Config/StageB.json", null]})", "stages"},
        {"Config/NoWaves.json", StageJson("[]"), "waves"},
        {"Config/EmptyWave.json", StageJson(R"([{"content": []}])"), "content"},
        {"Config/NoEnemy.json", StageJson(R"([{"content": [{"coinReward": 3}]}])"), "enemy"},
        {"Config/NegativeCoins.json", StageJson(R"([{"content": [{"enemy": "Templates/Goblin.json",
                                                                   "coinReward": -1}]}])"),
         "coinReward"},
    };
    for (const Case& broken : cases) {
        content.Write(broken.file, broken.json);
    }
    // Faults deep in the tree are reported where they are, when the feature configuration reaches them.
    content.Write("Config/Deep.json", R"({"type": "DungeonConfig", "stages": ["Config/StageB.json",
                                                                              "Config/NoWaves.json"]})");
    // The chain runs from ReachesDeep to Deep to NoWaves, the last of which the loop above has
    // written. Deep's first stage is valid, so loading has to go on to the second to find the
    // fault.
    content.Write("Config/ReachesDeep.json", FeatureJson(R"([{"dungeons": ["Config/Deep.json"]}])"));

    for (const Case& broken : cases) {
        try {
            // The untyped load is used because the rows mix feature, dungeon and stage
            // configurations.
            Engine::Resources::LoadObject(broken.file);
            // Reached only when the load did not throw. It records a failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << broken.file << " was accepted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(broken.file));
            EXPECT_THAT(error.what(), HasSubstr(broken.field));
        }
    }
    try {
        Engine::Resources::Load<DungeonsFeatureConfig>("Config/ReachesDeep.json");
        ADD_FAILURE() << "a level with an empty stage was accepted";
    } catch (const std::exception& error) {
        // The error must name the stage file at fault, not just the feature file that was asked
        // for.
        EXPECT_THAT(error.what(), HasSubstr("Config/NoWaves.json"));
        EXPECT_THAT(error.what(), HasSubstr("waves"));
    }
}

} // namespace
