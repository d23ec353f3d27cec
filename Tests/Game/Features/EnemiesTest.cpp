/*
 * Checks the enemy configuration as loaded from content, then the functions that turn an enemy's
 * death into coins and sling shots and that order the spawn points. The loading tests need the
 * engine fixture and its registered types. The reward tests are plain ones that pass values
 * straight to the functions, building an EnemyConfig in memory where one is needed, so content
 * validation plays no part in them.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Core/GameTypes.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/Enemies/Services/EnemyRewards.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Kelmaro;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The enemy configuration read from content with the game's own types, and the rules of what a death yields.
class EnemiesTest : public EngineTest {
protected:
    void RegisterTypes(Engine::TypeRegistry& types) override { RegisterGameTypes(types); }

    void SetUp() override {
        content.Write("Templates/Coin.json", R"({"name": "Coin"})");
        content.Write("Templates/Shot.json", R"({"name": "Shot"})");
        EngineTest::SetUp();
    }

    /// A configuration holding only the two templates that rewards need, plus the fields given.
    void WriteConfig(std::string_view file, std::string_view extraFields) {
        // The extra fields are pasted straight after moneyPerCoin, so they must be empty or begin
        // with a comma.
        content.Write(file, fmt::format(R"({{"type": "EnemyConfig", "coinRewardTemplate": "Templates/Coin.json",
            "ammoDropTemplate": "Templates/Shot.json", "moneyPerCoin": 10{}}})",
                                        extraFields));
    }
};

TEST_F(EnemiesTest, ConfigurationReadsItsFieldsAndKeepsTheDefaultsOfANewAsset) {
    WriteConfig("Config/Plain.json", "");
    WriteConfig("Config/Full.json", R"(, "stepCount": 3, "MoveVector": [0, -1.5, 0], "dropEase": "OutQuad",
        "collectEase": "InBack", "ammoDropProbability": 35, "MaxAmmoCount": 6, "enemyTemplateScale": [2, 2, 2])");

    // Nothing optional is given in this file, so the values below are the defaults. Changing one
    // alters every configuration that leaves the field out.
    const auto plain = Engine::Resources::Load<EnemyConfig>("Config/Plain.json");
    EXPECT_FLOAT_EQ(plain->moveDuration, 1.0f);
    EXPECT_FLOAT_EQ(plain->afterAttackDelay, 0.05f);
    EXPECT_EQ(plain->enemyTemplateScale, Engine::Vector3(1, 1, 1));
    EXPECT_EQ(plain->coinRewardTemplate->name(), "Coin");
    EXPECT_EQ(plain->ammoDropTemplate->name(), "Shot");

    const auto full = Engine::Resources::Load<EnemyConfig>("Config/Full.json");
    EXPECT_EQ(full->stepCount, 3);
    EXPECT_EQ(full->MoveVector, Engine::Vector3(0, -1.5f, 0));
    EXPECT_EQ(full->dropEase, Engine::Ease::OutQuad);
    EXPECT_EQ(full->collectEase, Engine::Ease::InBack);
    EXPECT_FLOAT_EQ(full->ammoDropProbability, 35.0f);
    EXPECT_EQ(full->MaxAmmoCount, 6);
    EXPECT_EQ(full->enemyTemplateScale, Engine::Vector3(2, 2, 2));
}

TEST_F(EnemiesTest, ContentThatBreaksTheRulesIsRefusedWithItsPlace) {
    // The finished text holds moneyPerCoin twice, first 10 and then 0. The refusal expected below
    // depends on the reader not settling for the first.
    WriteConfig("Config/NoMoney.json", R"(, "moneyPerCoin": 0)");
    // The probability is a percentage, and 101 is just past its top; 100 is the value a certain
    // drop uses.
    WriteConfig("Config/Certain.json", R"(, "ammoDropProbability": 101)");
    // Written by hand because WriteConfig always supplies the coin template.
    content.Write("Config/NoCoin.json",
                  R"({"type": "EnemyConfig", "ammoDropTemplate": "Templates/Shot.json", "moneyPerCoin": 10})");
    for (const auto& [file, field] :
         {std::pair{"Config/NoMoney.json", "moneyPerCoin"}, std::pair{"Config/Certain.json", "ammoDropProbability"},
          std::pair{"Config/NoCoin.json", "coinRewardTemplate"}}) {
        try {
            Engine::Resources::Load<EnemyConfig>(file);
            ADD_FAILURE() << file << " was accepted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            EXPECT_THAT(error.what(), HasSubstr(field));
        }
    }
}

TEST(EnemyRewardsTest, TheGoldBoostScalesTheRewardInSinglePrecisionRoundingUp) {
    struct Case {
        float boost;
        int reward;
        int expected;
    };
    // 1.1 on 10 is 11 in single precision; any wider arithmetic lands just above and rounds up to 12.
    for (const Case& c :
         {Case{1.05f, 20, 21}, Case{1.1f, 10, 11}, Case{1.0f, 20, 20}, Case{1.5f, 7, 11}, Case{1.25f, 0, 0}}) {
        // A boost of 1.5 on 7 gives 10.5 and is paid as 11, while a reward of 0 stays 0 under any
        // boost here.
        EXPECT_EQ(BoostedCoinReward(c.boost, c.reward), c.expected) << c.boost << " x " << c.reward;
    }
}

TEST(EnemyRewardsTest, ARewardSplitsIntoWholeCoinsAndTheRest) {
    struct Case {
        int reward;
        int moneyPerCoin;
        int coins;
        int rest;
    };
    for (const Case& c :
         {Case{25, 10, 2, 5}, Case{7, 10, 0, 7}, Case{30, 10, 3, 0}, Case{0, 10, 0, 0}, Case{9, 1, 9, 0}}) {
        // Whole division gives the coins and the remainder the rest: 25 at 10 per coin is 2 coins
        // and 5 left over. The divisor must not be 0, which the configuration refuses on loading.
        const CoinDrop drop = SplitCoinReward(c.reward, c.moneyPerCoin);
        EXPECT_EQ(drop.coins, c.coins) << c.reward << " / " << c.moneyPerCoin;
        EXPECT_EQ(drop.rest, c.rest) << c.reward << " / " << c.moneyPerCoin;
        EXPECT_EQ(drop.coins * c.moneyPerCoin + drop.rest, c.reward) << "nothing is lost or made";
    }
}

TEST(EnemyRewardsTest, ASlingShotDropsOnTheRollWhileTheSlingHasRoom) {
    // The drop needs a roll no greater than the probability and an ammo count below MaxAmmoCount.
    // The roll comparison includes equality, so probability 0 still lets a roll of exactly 0
    // through.
    EnemyConfig never;
    never.ammoDropProbability = 0;
    never.MaxAmmoCount = 5;
    EXPECT_TRUE(DropsSlingShot(never, 0.0f, 0)) << "a roll of exactly 0 still drops";
    EXPECT_FALSE(DropsSlingShot(never, 0.001f, 0));

    EnemyConfig always;
    always.ammoDropProbability = 100;
    always.MaxAmmoCount = 5;
    // Roll and probability share the scale from 0 to 100. With 4 of 5 shots held there is room for
    // one more; at 5, or at 7 beyond the limit, even the best roll gives nothing.
    EXPECT_TRUE(DropsSlingShot(always, 100.0f, 4));
    EXPECT_FALSE(DropsSlingShot(always, 0.0f, 5)) << "a full sling gets nothing";
    EXPECT_FALSE(DropsSlingShot(always, 0.0f, 7));

    EnemyConfig even;
    even.ammoDropProbability = 50;
    even.MaxAmmoCount = 5;
    // The limit itself counts as a hit: 50 drops at probability 50, and 50.5 does not.
    EXPECT_TRUE(DropsSlingShot(even, 50.0f, 0));
    EXPECT_FALSE(DropsSlingShot(even, 50.5f, 0));
}

TEST(EnemyRewardsTest, EncountersTakeSpawnPointsFromTheLargestXWithTiesInTheirOrder) {
    // The result lists indexes into the input, not the x values: 4 is at index 0, 2 at index 2 and
    // -1 at index 1.
    EXPECT_THAT(EnemySpawnOrder(std::vector<float>{4, -1, 2}), ElementsAre(0u, 2u, 1u));
    // Both 3s come first as indexes 1 and 3, then both 1s as 0 and 2. Equal values keep their
    // input order, so a sort that is not stable could break this.
    EXPECT_THAT(EnemySpawnOrder(std::vector<float>{1, 3, 1, 3}), ElementsAre(1u, 3u, 0u, 2u));
    EXPECT_THAT(EnemySpawnOrder(std::vector<float>{}), testing::IsEmpty());
}

} // namespace
