/*
 * Checks the character's growth from stat levels to attack, defence and health, through the
 * services and systems that share one set of contexts. Stat levels fill a character level; their
 * sum earns perks, and a full set raises the character level and starts the stats again from 0.
 * Perk boosts and flat upgrades then go into the player's health, and one perk kind gives free
 * rerolls. Tests either upgrade step by step or write the progress component directly to reach a
 * state at once. Expected values are spelled out as sums, so each part can be traced to the
 * configuration.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Perks/Systems/PerkHealthSystems.h"
#include "_Game/Sources/Features/Perks/Systems/PerksSystems.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

using namespace Kelmaro;
using testing::HasSubstr;

namespace {

/// Two character levels of five stat levels each; the perk kinds run Health, Attack, Health, Gold.
constexpr std::string_view ProgressionJson = R"({"type": "CharacterProgressionConfig",
    "maxStatsLevel": 5, "basicStatLevelPrice": 40, "basicAttack": 7, "basicDefence": 1, "basicHealth": 100,
    "statsOnCharacterLevel": [
        {"maxAttack": 12, "maxDefence": 5, "maxHealth": 50,
         "perk1": {"type": "UpgradeLevel", "typeConfig": "Config/Health.json", "boostValue": 10},
         "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Attack.json", "boostValue": 25}},
        {"maxAttack": 20, "maxDefence": 10, "maxHealth": 100,
         "perk1": {"type": "UpgradeLevel", "typeConfig": "Config/Health.json", "boostValue": 15},
         "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Gold.json", "boostValue": 20}}]})";

/// The services of the character's progress over a small configuration read from content, as the game reads it.
class ProgressionTest : public EngineTest {
protected:
    // The perk kinds and the perk entries are assets of their own inside the progression, so their
    // types are registered along with the two configs.
    void RegisterTypes(Engine::TypeRegistry& types) override {
        types.Add<CharacterProgressionConfig, PerkTypeConfig, UpgradeLevel, SimpleUpgradesConfig>();
    }

    void SetUp() override {
        for (const auto& [file, kind] :
             {std::pair{"Health", "HealthBoost"}, std::pair{"Attack", "AttackBoost"}, std::pair{"Gold", "GoldBoost"},
              std::pair{"Enemy", "EnemyHealthDecrease"}, std::pair{"Reroll", "FreeReroll"}}) {
            // Doubled braces stand for literal ones in the fmt text; the single pair takes the
            // boost kind.
            content.Write(fmt::format("Config/{}.json", file),
                          fmt::format(R"({{"type": "PerkTypeConfig", "boostType": "{}"}})", kind));
        }
        content.Write("Config/Progression.json", ProgressionJson);
        // Has the health kind but belongs to no character level, for the tests that ask about a
        // perk outside the table.
        content.Write("Config/Stranger.json",
                      R"({"type": "UpgradeLevel", "typeConfig": "Config/Health.json", "boostValue": 5})");
        content.Write("Config/Upgrades.json", R"({"type": "SimpleUpgradesConfig",
            "health": [{"bonus": 10, "price": 100}, {"bonus": 25, "price": 300}, {"bonus": 45, "price": 700}],
            "damage": [{"bonus": 3, "price": 150}]})");
        // The base class is set up before Wire, which loads the files and starts the container.
        EngineTest::SetUp();
        Wire("Config/Progression.json");
    }

    // May be called again with another progression file. It then builds a new container, takes the
    // service pointers from it and puts the progress back to the start, while the contexts stay
    // the same.
    void Wire(std::string_view progressionFile) {
        config = Engine::Resources::Load<CharacterProgressionConfig>(progressionFile);
        upgrades = Engine::Resources::Load<SimpleUpgradesConfig>("Config/Upgrades.json");
        container = std::make_shared<Engine::Container>();
        container->BindInstance(contexts);
        container->BindInstance(*config);
        container->BindInstance(*upgrades);
        container->Bind<CharacterStatService>();
        container->Bind<CharacterProgressionService>();
        container->Bind<PerksService>();
        container->Bind<SimpleUpgradesService>();
        container->Bind<SkillService>();
        container->Start();
        // These pointers refer to services the container owns, so they have to be fetched again
        // whenever the container is replaced.
        stats = &container->Resolve<CharacterStatService>();
        progression = &container->Resolve<CharacterProgressionService>();
        perks = &container->Resolve<PerksService>();
        simple = &container->Resolve<SimpleUpgradesService>();
        // The first number is the character level and the others are the stat levels reached
        // within it, Attack first.
        contexts.meta().ReplaceCharacterProgression(0, 0, 0, 0);
        // A level of -1 means nothing has been earned, because 0 already stands for the first perk
        // of a kind or the first entry of an upgrade table.
        contexts.meta().ReplaceHealthBoostLevel(-1);
        contexts.meta().ReplaceAttackBoostLevel(-1);
        contexts.meta().ReplaceEnemyHealthDecreaseLevel(-1);
        contexts.meta().ReplaceGoldBoostLevel(-1);
        contexts.meta().ReplaceFreeRerollLevel(-1);
        contexts.meta().ReplaceSimpleUpgradeMaxHealth(-1);
        contexts.meta().ReplaceSimpleUpgradeBaseDamage(-1);
    }

    // Goes through the service one level at a time, so perks and a character level can be gained
    // part way through the loop. Calls beyond the cap change nothing.
    void Upgrade(StatType type, int times) {
        for (int i = 0; i < times; ++i) {
            progression->UpgradeStat(type);
        }
    }

    // Refers into the loaded table, which lets a test compare a granted perk with the entry it
    // came from. An index outside the table throws.
    const CharacterStatLevelConfig& Entry(size_t index) const { return config->statsOnCharacterLevel.at(index); }
    MetaContext& meta() { return contexts.meta(); }

    Contexts contexts;
    Engine::Ref<CharacterProgressionConfig> config;
    Engine::Ref<SimpleUpgradesConfig> upgrades;
    std::shared_ptr<Engine::Container> container;
    CharacterStatService* stats = nullptr;
    CharacterProgressionService* progression = nullptr;
    PerksService* perks = nullptr;
    SimpleUpgradesService* simple = nullptr;
};

TEST_F(ProgressionTest, EachStatLevelAddsItsTruncatedShareAndTheLevelUpAddsTheRest) {
    // 12 / 5 = 2 per attack level: B + 2s while the level fills, B + 12 once it is complete.
    for (int level = 1; level <= 5; ++level) {
        // The values run 9, 11, 13, 15, 17. The 2 points lost by truncating 12 / 5 stay missing at
        // the cap and arrive with the character level, which gives 19.
        progression->UpgradeStat(StatType::Attack);
        EXPECT_EQ(stats->GetStatValue(StatType::Attack), 7 + 2 * level);
    }
    progression->UpgradeStat(StatType::Attack);
    EXPECT_EQ(stats->GetStatLevel(StatType::Attack), 5) << "a stat at the cap is not raised";
    EXPECT_FALSE(stats->CanUpgradeStat(StatType::Attack));

    // Attack already stands at 5, so these ten calls complete all three stats, and the last one
    // raises the character level.
    Upgrade(StatType::Defence, 5);
    Upgrade(StatType::Health, 5);
    EXPECT_EQ(meta().characterProgression().characterLevel, 1);
    EXPECT_EQ(stats->GetStatLevel(StatType::Attack), 0);
    EXPECT_EQ(stats->GetStatValue(StatType::Attack), 7 + 12);
    EXPECT_EQ(stats->GetStatValue(StatType::Defence), 1 + 5);
    EXPECT_EQ(stats->GetStatValue(StatType::Health), 100 + 50);
    // At character level 1 a stat level costs twice the basic price of 40.
    EXPECT_EQ(stats->GetStatPrice(), 40 * 2);

    // Level 1 shares 20 / 5 = 4; past the table, levels repeat the last entry.
    Upgrade(StatType::Attack, 2);
    EXPECT_EQ(stats->GetStatValue(StatType::Attack), 7 + 12 + 2 * 4);
    // Asks for three stat levels at the current character level: 3 * 4 = 12, without the basic
    // value or the completed levels.
    EXPECT_EQ(stats->GetStatBonusValue(StatType::Attack, 3), 12);
    // Character level 3 has three completed levels behind it, worth 12, 20 and again 20 because
    // the table has two entries. The one attack level in progress adds 4, so the value is 63.
    meta().ReplaceCharacterProgression(3, 1, 0, 0);
    EXPECT_EQ(stats->GetStatValue(StatType::Attack), 7 + 12 + 20 + 20 + 4);
    // Three completed levels of three stats with five levels each make 45, and the level in
    // progress adds 1.
    EXPECT_EQ(stats->GetLevelsSum(), 1 + 3 * 5 * 3);
}

TEST_F(ProgressionTest, PerksComeAtOneAndTwoCapsWorthAndTheThirdRaisesTheLevel) {
    // Four stat levels spread over two stats are one short of the cap of 5. The next one, in a
    // third stat, earns the perk, so the sum counts and not any single stat.
    Upgrade(StatType::Health, 2);
    Upgrade(StatType::Defence, 2);
    EXPECT_FALSE(meta().hasAddPerk());
    progression->UpgradeStat(StatType::Attack);
    ASSERT_TRUE(meta().hasAddPerk());
    EXPECT_EQ(meta().addPerk().perk, Entry(0).perk1);
    // The first health perk moves its kind from -1 to 0, while the attack kind stays untouched.
    EXPECT_EQ(meta().healthBoostLevel().value, 0);
    EXPECT_EQ(meta().attackBoostLevel().value, -1);

    // Five levels so far plus these five make 10, the threshold of the second perk.
    Upgrade(StatType::Attack, 4);
    Upgrade(StatType::Defence, 1);
    EXPECT_EQ(meta().addPerk().perk, Entry(0).perk2);
    EXPECT_EQ(meta().attackBoostLevel().value, 0);

    // The last five levels bring the sum to 15, which is all three stats at the cap. The component
    // still holds the perk granted at 10.
    Upgrade(StatType::Defence, 2);
    Upgrade(StatType::Health, 3);
    EXPECT_EQ(meta().addPerk().perk, Entry(0).perk2) << "the level-up grants no perk";
    EXPECT_EQ(meta().characterLevelUp().level, 1);
    EXPECT_EQ(meta().characterProgression().characterLevel, 1);

    // The second health perk stands second among the health perks.
    Upgrade(StatType::Attack, 5);
    EXPECT_EQ(meta().addPerk().perk, Entry(1).perk1);
    EXPECT_EQ(meta().healthBoostLevel().value, 1);
}

TEST_F(ProgressionTest, PerkThresholdsFollowTheTableAndMoveUpPastIt) {
    // A character level spans 3 * 5 = 15 stat levels, and its perks stand 5 and 10 into it. The
    // second entry therefore gives 15 + 5 = 20 and 15 + 10 = 25.
    EXPECT_EQ(progression->GetStatsLevelForPerk(*Entry(0).perk1), 5);
    EXPECT_EQ(progression->GetStatsLevelForPerk(*Entry(0).perk2), 10);
    EXPECT_EQ(progression->GetStatsLevelForPerk(*Entry(1).perk1), 20);
    EXPECT_EQ(progression->GetStatsLevelForPerk(*Entry(1).perk2), 25);
    // Belongs to no entry of the table, and 0 is the answer for that.
    UpgradeLevel stranger;
    EXPECT_EQ(progression->GetStatsLevelForPerk(stranger), 0);
    // Past the table the last entry is measured from the current character level: three completed
    // levels make 45, and its first perk comes 5 later, at 50.
    meta().ReplaceCharacterProgression(3, 0, 0, 0);
    EXPECT_EQ(progression->GetStatsLevelForPerk(*Entry(1).perk1), 15 + 2 * 15 + 5);
}

TEST_F(ProgressionTest, BoostsCountTheEarnedPerksAndStopGrowingPastTheTable) {
    // With nothing earned, each kind answers its neutral value: 0 for health, attack and rerolls,
    // 1 for enemy health and gold, whose results are factors.
    EXPECT_FLOAT_EQ(perks->GetCurrentUpgradeValue(BoostType::HealthBoost), 0);
    EXPECT_FLOAT_EQ(perks->GetCurrentUpgradeValue(BoostType::EnemyHealthDecrease), 1);
    EXPECT_FLOAT_EQ(perks->GetCurrentUpgradeValue(BoostType::GoldBoost), 1);
    EXPECT_FLOAT_EQ(perks->GetCurrentUpgradeValue(BoostType::AttackBoost), 0);
    EXPECT_FLOAT_EQ(perks->GetCurrentUpgradeValue(BoostType::FreeReroll), 0);

    // Nine stat levels into character level 1. Both perks of the first entry and the first perk of
    // the second are earned, while the gold perk needs ten.
    meta().ReplaceCharacterProgression(1, 5, 4, 0);
    // Compared exactly, so the expected side repeats the single-precision products and their order
    // instead of using 0.25.
    EXPECT_EQ(perks->GetCurrentUpgradeValue(BoostType::HealthBoost), 0.01f * 10.0f + 0.01f * 15.0f);
    EXPECT_EQ(perks->GetCurrentUpgradeValue(BoostType::AttackBoost), 0.01f * 25.0f);
    EXPECT_EQ(perks->GetCurrentUpgradeValue(BoostType::GoldBoost), 1.0f) << "nine levels are short of two caps";
    meta().ReplaceCharacterProgression(1, 5, 5, 0);
    EXPECT_EQ(perks->GetCurrentUpgradeValue(BoostType::GoldBoost), 1.0f + 0.01f * 20.0f);

    // Character levels beyond the two entries add no further boost, unlike the stat values, which
    // keep growing by the last entry.
    meta().ReplaceCharacterProgression(4, 5, 5, 0);
    EXPECT_EQ(perks->GetCurrentUpgradeValue(BoostType::HealthBoost), 0.01f * 10.0f + 0.01f * 15.0f);
    // Granting the last entry's perk again, past the table, gives its kind the same level as before.
    progression->AddPerk(*Entry(1).perk2);
    EXPECT_EQ(meta().goldBoostLevel().value, 0);
}

TEST_F(ProgressionTest, APerksLevelCountsOnlyItsKind) {
    // The level is the number of perks of the same kind that stand earlier in the table. The
    // second health perk gives 1, while the gold perk gives 0 although three perks stand before
    // it.
    EXPECT_EQ(perks->GetLevelOfUpgrade(*Entry(0).perk1), 0);
    EXPECT_EQ(perks->GetLevelOfUpgrade(*Entry(1).perk1), 1);
    EXPECT_EQ(perks->GetLevelOfUpgrade(*Entry(1).perk2), 0);
    const Engine::Ref<UpgradeLevel> stranger = Engine::Resources::Load<UpgradeLevel>("Config/Stranger.json");
    EXPECT_EQ(perks->GetLevelOfUpgrade(*stranger), 2) << "a record not in the list counts every health perk";
    // The tree answers the raw boostValue, 25 and not 0.25, and 0 for a perk it does not hold.
    EXPECT_FLOAT_EQ(perks->GetUpgradeValueFromTree(*Entry(0).perk2), 25);
    EXPECT_FLOAT_EQ(perks->GetUpgradeValueFromTree(*stranger), 0);

    // The level comes from the component and not from the progress, which is still at its start
    // here.
    meta().ReplaceGoldBoostLevel(3);
    EXPECT_EQ(perks->GetCurrentUpgradeLevel(BoostType::GoldBoost), 3);
    // Removes the level of another kind, yet the gold answer drops from 3 to 0, so code that asks
    // for one level needs all five components in place.
    meta().RemoveFreeRerollLevel();
    EXPECT_EQ(perks->GetCurrentUpgradeLevel(BoostType::GoldBoost), 0) << "0 until all five levels exist";
}

TEST_F(ProgressionTest, BoostedStatsRoundHalvesToEven) {
    // Only the gain is rounded, not the total. For 5 boosted by 0.5 the gain 2.5 becomes 2 and the
    // result is 7, while rounding 7.5 itself would give 8. A gain of 3.5 becomes 4, so 14 gives 18
    // and 7 gives 11.
    for (const auto& [value, boost, expected] :
         {std::tuple{10, 0.25f, 12}, std::tuple{14, 0.25f, 18}, std::tuple{5, 0.5f, 7}, std::tuple{7, 0.5f, 11},
          std::tuple{9, 0.0f, 9}, std::tuple{10, 0.26f, 13}}) {
        EXPECT_EQ(WithBoost(value, boost), expected) << value << " boosted by " << boost;
    }
    // The attack perk of the first level, 25 %: 19 * 0.25 = 4.75 rounds to 5.
    meta().ReplaceCharacterProgression(1, 0, 0, 0);
    EXPECT_EQ(progression->GetAttack(), 19 + 5);
    EXPECT_EQ(progression->GetMaxHealth(), 150 + 15) << "150 * 0.1 with the first health perk";
    // Defence has the basic 1 and the 5 of the completed level, and no boost is added to it.
    EXPECT_EQ(progression->GetDefence(), 6);
}

TEST_F(ProgressionTest, FreeRerollsAreTheTruncatedBoostAtEveryRunStart) {
    // With a cap of 1 the two perks come at one and two stat levels, and both are of the reroll
    // kind.
    content.Write("Config/Rerolls.json", R"({"type": "CharacterProgressionConfig", "maxStatsLevel": 1,
        "statsOnCharacterLevel": [{
         "perk1": {"type": "UpgradeLevel", "typeConfig": "Config/Reroll.json", "boostValue": 1.2},
         "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Reroll.json", "boostValue": 0.7}}]})");
    Wire("Config/Rerolls.json");
    // Made after the second Wire, so it is injected from the container that holds the reroll
    // configuration.
    SetFreeRerollsSystem system(contexts);
    container->Inject(system);
    Engine::Entities::IExecuteSystem& step = system;

    // One perk gives 1.2 and both give 1.9. Each is cut to 1, where rounding would turn 1.9 into
    // 2, and the values are not scaled by 0.01 as the percentage boosts are. The last row shows
    // that a run without perks sets the count back to 0. Two levels on one stat exceed the cap,
    // which works because the component is written directly and the sum is what counts.
    for (const auto& [statLevels, expected] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{0, 0}}) {
        meta().ReplaceCharacterProgression(0, statLevels, 0, 0);
        // Replaced for each row, so every pass presents the system with a new start from the main
        // menu.
        meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        step.Execute();
        EXPECT_EQ(contexts.game().freeRerollsRemaining().value, expected) << statLevels << " stat levels";
    }
}

TEST_F(ProgressionTest, TheArrivingPlayerHasTheHealthOfItsProgressAndFlatUpgrade) {
    SetPlayerMaxHealthSystem system(contexts);
    container->Inject(system);
    Engine::Entities::IExecuteSystem& step = system;
    meta().ReplaceCharacterProgression(1, 0, 0, 0);
    meta().ReplaceSimpleUpgradeMaxHealth(1);
    const GameEntity player = contexts.game().CreateEntity();
    // Health is in place before the player flag is set; the starting 3 has to be overwritten by
    // the full maximum.
    player.ReplaceHealth(3);
    player.isPlayer(true);
    step.Execute();
    // 150 with the first health perk's 10 %, and the second flat level's 25.
    EXPECT_EQ(player.maxHealth().value, 150 + 15 + 25);
    EXPECT_EQ(player.health().value, 150 + 15 + 25);
}

TEST_F(ProgressionTest, AHealthPerkOrFlatUpgradeGainedDuringARunRefillsThePlayerToTheNewMaximum) {
    UpgradeHealthSystem system(contexts);
    container->Inject(system);
    Engine::Entities::IExecuteSystem& step = system;
    meta().ReplaceCharacterProgression(1, 0, 0, 0);
    // Executed with no player entity in the contexts; the step has to pass without failing.
    step.Execute();
    SUCCEED() << "without a player there is nobody to refill";

    const GameEntity player = contexts.game().CreateEntity();
    player.isPlayer(true);
    // Neither 120 nor 30 follows from the progress, so both values have to be worked out anew
    // rather than adjusted.
    player.ReplaceMaxHealth(120);
    player.ReplaceHealth(30);
    MaxHealthSkillConfig skill;
    skill.skillType = SkillType::MaxHealth;
    skill.bonus = 0.25f;
    ItemConfig heart;
    heart.skillConfig = Engine::Ref<SkillConfig>(skill);
    // Two shop items share one config and each counts, so their bonuses add up to 0.25 + 0.25 =
    // 0.5.
    contexts.game().CreateEntity().AddShopItem(Engine::Ref<ItemConfig>(heart));
    contexts.game().CreateEntity().AddShopItem(Engine::Ref<ItemConfig>(heart));

    // 150 with the first health perk's 10 % is 165; the two items' 0.5 of it is 82.5, which rounds to the even 82;
    // the second flat level adds 25.
    meta().ReplaceSimpleUpgradeMaxHealth(1);
    step.Execute();
    EXPECT_EQ(player.maxHealth().value, 165 + 82 + 25);
    EXPECT_EQ(player.health().value, 165 + 82 + 25);

    // The second health perk, earned at one cap's worth of the second level's stat levels. In single precision
    // 0.01 x 10 + 0.01 x 15 is 0.24999999, so 150 gains 37.499996, which rounds to 37; the items' half of 187 is
    // 93.5, which rounds to the even 94.
    meta().ReplaceCharacterProgression(1, 5, 0, 0);
    // Lowered again because the step before left the player full, and a missing refill would
    // otherwise be harder to tell from a rise of the maximum.
    player.ReplaceHealth(1);
    // The boost's size comes from the progress set above; replacing this level is what announces
    // the perk to the system.
    meta().ReplaceHealthBoostLevel(1);
    step.Execute();
    EXPECT_EQ(player.maxHealth().value, 187 + 94 + 25);
    EXPECT_EQ(player.health().value, 187 + 94 + 25);
}

TEST_F(ProgressionTest, FlatUpgradesFollowTheirOwnTables) {
    // At -1 nothing has been bought, so the bonuses are 0 and the prices are those of the first
    // entries.
    EXPECT_EQ(simple->GetHealthBonus(), 0);
    EXPECT_EQ(simple->GetDamageBonus(), 0);
    EXPECT_EQ(simple->GetHealthPrice(), 100);
    EXPECT_EQ(simple->GetDamagePrice(), 150);

    meta().ReplaceSimpleUpgradeMaxHealth(1);
    meta().ReplaceSimpleUpgradeBaseDamage(0);
    // The bonus is that of the level held and not a sum of the levels below it: entry 1 gives 25,
    // not 10 + 25. The price is that of the next entry, 700.
    EXPECT_EQ(simple->GetHealthBonus(), 25);
    EXPECT_EQ(simple->GetHealthPrice(), 700);
    EXPECT_FALSE(simple->IsHealthMaxed());
    EXPECT_EQ(simple->GetDamageBonus(), 3);
    EXPECT_EQ(simple->GetDamagePrice(), 0) << "a table of one level is full after one purchase";
    EXPECT_TRUE(simple->IsDamageMaxed());

    // The health table has entries 0 to 2, so 3 lies past its end. It counts as maxed, with 0 for
    // both bonus and price.
    meta().ReplaceSimpleUpgradeMaxHealth(3);
    EXPECT_TRUE(simple->IsHealthMaxed());
    EXPECT_EQ(simple->GetHealthBonus(), 0) << "a level past the table's end gives nothing";
    EXPECT_EQ(simple->GetHealthPrice(), 0);
}

TEST_F(ProgressionTest, ContentThatBreaksTheRulesIsRefusedWithItsPlace) {
    content.Write("Config/NoLevels.json",
                  R"({"type": "CharacterProgressionConfig", "maxStatsLevel": 5, "statsOnCharacterLevel": []})");
    // Only the first perk lacks its kind; the second is complete, so the error has to come from
    // the missing typeConfig.
    content.Write("Config/NoKind.json", R"({"type": "CharacterProgressionConfig", "maxStatsLevel": 5,
        "statsOnCharacterLevel": [{"perk1": {"type": "UpgradeLevel", "boostValue": 1},
                                   "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Gold.json"}}]})");
    content.Write("Config/NegativeCap.json", R"({"type": "CharacterProgressionConfig", "maxStatsLevel": -1,
        "statsOnCharacterLevel": [{"perk1": {"type": "UpgradeLevel", "typeConfig": "Config/Gold.json"},
                                   "perk2": {"type": "UpgradeLevel", "typeConfig": "Config/Gold.json"}}]})");
    for (const auto& [file, field] :
         {std::pair{"Config/NoLevels.json", "statsOnCharacterLevel"}, std::pair{"Config/NoKind.json", "typeConfig"},
          std::pair{"Config/NegativeCap.json", "maxStatsLevel"}}) {
        try {
            Engine::Resources::Load<CharacterProgressionConfig>(file);
            // Reached when the load did not throw. The failure is recorded and the loop goes on to
            // the next file.
            ADD_FAILURE() << file << " was accepted";
        } catch (const std::exception& error) {
            // The message has to name both the file and the field, so that a content author can
            // find the place.
            EXPECT_THAT(error.what(), HasSubstr(file));
            EXPECT_THAT(error.what(), HasSubstr(field));
        }
    }
}

} // namespace
