/*
 * Loads the player's configuration from JSON and checks three things: the values used for omitted
 * fields, the passage of written values into the object, and the refusal of content that breaks a
 * rule. The base class provides the content store, and two template files are put there because a
 * configuration has to name both a character and a bullet. The tests build their JSON around those
 * two references, so a case spells out just the members it is about.
 */
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

using namespace Kelmaro;
using testing::HasSubstr;

namespace {

/// The player's configuration read from content, as the game reads it.
class PlayerConfigTest : public EngineTest {
protected:
    void RegisterTypes(Engine::TypeRegistry& types) override { types.Add<PlayerConfig>(); }

    void SetUp() override {
        content.Write("Templates/Hero.json", R"({"name": "Hero", "components": {}})");
        content.Write("Templates/Bullet.json", R"({"name": "Bullet", "components": {}})");
        EngineTest::SetUp();
    }

    /// A configuration with both templates set and the given further members.
    static std::string WithTemplates(std::string_view members) {
        // Doubled braces are literal braces to fmt, and the two placeholders at the end take the
        // separator and the members. An empty text adds no comma, which keeps the JSON valid;
        // "rerollPrice": -5 becomes a comma, a space and that member before the closing brace. The
        // members are passed without braces of their own.
        return fmt::format(R"({{"type": "PlayerConfig", "template": "Templates/Hero.json",
            "bulletTemplate": "Templates/Bullet.json"{}{}}})",
                           members.empty() ? "" : ", ", members);
    }
};

// These expectations pin the defaults, so changing one in the config class means changing it here,
// and content that omits the field changes with it.
TEST_F(PlayerConfigTest, FieldsLeftOutKeepTheValuesOfANewAsset) {
    content.Write("Config/Player.json", WithTemplates(""));
    const Engine::Ref<PlayerConfig> config = Engine::Resources::Load<PlayerConfig>("Config/Player.json");

    // The JSON key is "template", a reserved word in C++, hence the underscore on the member.
    EXPECT_EQ(config->template_->name(), "Hero");
    EXPECT_EQ(config->bulletTemplate->name(), "Bullet");
    EXPECT_FLOAT_EQ(config->timeForSumPoints, 1.0f);
    EXPECT_FLOAT_EQ(config->hurtAmountThreshold.x, 0.25f);
    EXPECT_FLOAT_EQ(config->hurtAmountThreshold.y, 0.6f);
    EXPECT_FLOAT_EQ(config->spinningTime, 1.0f);
    EXPECT_FLOAT_EQ(config->bulletRotationSpeed, 15.0f);
    EXPECT_FLOAT_EQ(config->attackDuration, 5.0f);
    EXPECT_FLOAT_EQ(config->bulletTemplateSpawnDelay, 0.25f);
    EXPECT_FLOAT_EQ(config->postAttackDelay, 0.5f);
    EXPECT_FLOAT_EQ(config->deathEndScreenDelay, 0.0f);
    EXPECT_EQ(config->rerollPrice, 0);
    EXPECT_TRUE(config->newItemAfterEachSpin) << "the pick opens unless content says otherwise, which it may not";
    // The explosion template and the attack clip may be left out; their references are then empty,
    // so code that uses them has to test them first.
    EXPECT_FALSE(config->bulletExplosionTemplate);
    EXPECT_FALSE(config->attackClip);
    EXPECT_EQ(config->baseStats.multipleAttack, 0);
    EXPECT_FLOAT_EQ(config->baseStats.critChance, 0.0f);
}

TEST_F(PlayerConfigTest, DesignerValuesReachEveryStatAndTiming) {
    // The thresholds, price, delays, duration and rotation speed written here differ from the
    // defaults checked above, so a field that was not read would show up. The two-number array
    // fills x and then y of the threshold.
    content.Write("Config/Player.json", WithTemplates(R"(
        "baseStats": {"maxHP": 120, "damage": 11, "damageBonus": -2, "armor": 3, "critChance": 0.2,
                      "critDamageModifier": 2, "evasionChance": 0.15, "lifeSteal": 4, "multipleAttack": 3},
        "hurtAmountThreshold": [0.3, 0.7], "newItemAfterEachSpin": true, "rerollPrice": 25,
        "deathEndScreenDelay": 1.5, "attackDuration": 2, "bulletTemplateSpawnDelay": 0.1, "postAttackDelay": 0.4,
        "bulletRotationSpeed": -30, "bulletExplosionTemplate": "Templates/Bullet.json")"));
    const Engine::Ref<PlayerConfig> config = Engine::Resources::Load<PlayerConfig>("Config/Player.json");

    const PlayerBaseStats& stats = config->baseStats;
    EXPECT_EQ(stats.maxHP, 120);
    EXPECT_EQ(stats.damage, 11);
    // A negative damage bonus is accepted, unlike the negative values refused in the next test.
    EXPECT_EQ(stats.damageBonus, -2);
    EXPECT_EQ(stats.armor, 3);
    EXPECT_FLOAT_EQ(stats.critChance, 0.2f);
    EXPECT_EQ(stats.critDamageModifier, 2);
    EXPECT_FLOAT_EQ(stats.evasionChance, 0.15f);
    EXPECT_EQ(stats.lifeSteal, 4);
    EXPECT_EQ(stats.multipleAttack, 3);
    EXPECT_FLOAT_EQ(config->hurtAmountThreshold.x, 0.3f);
    EXPECT_FLOAT_EQ(config->hurtAmountThreshold.y, 0.7f);
    EXPECT_TRUE(config->newItemAfterEachSpin);
    EXPECT_EQ(config->rerollPrice, 25);
    EXPECT_FLOAT_EQ(config->deathEndScreenDelay, 1.5f);
    EXPECT_FLOAT_EQ(config->attackDuration, 2.0f);
    EXPECT_FLOAT_EQ(config->bulletTemplateSpawnDelay, 0.1f);
    EXPECT_FLOAT_EQ(config->postAttackDelay, 0.4f);
    EXPECT_FLOAT_EQ(config->bulletRotationSpeed, -30.0f) << "a bullet may spin either way";
    // The same template file may serve as the bullet and as its explosion.
    EXPECT_EQ(config->bulletExplosionTemplate->name(), "Bullet");
}

TEST_F(PlayerConfigTest, ContentThatBreaksTheRulesIsRefusedWithItsPlace) {
    // The first two texts are written out in full because WithTemplates would supply the very
    // reference that has to be absent.
    const std::string noCharacter = R"({"type": "PlayerConfig", "bulletTemplate": "Templates/Bullet.json"})";
    const std::string noBullet = R"({"type": "PlayerConfig", "template": "Templates/Hero.json"})";
    // Each text from here on breaks one rule, with both templates in place, so the error can only
    // come from the named field. A chance of 1.5 lies above the range and one of -0.1 below it.
    const std::string sureCrit = WithTemplates(R"("baseStats": {"critChance": 1.5})");
    const std::string negativeEvasion = WithTemplates(R"("baseStats": {"evasionChance": -0.1})");
    const std::string noShots = WithTemplates(R"("baseStats": {"multipleAttack": -1})");
    const std::string backwardFlight = WithTemplates(R"("attackDuration": -1)");
    const std::string negativeWait = WithTemplates(R"("postAttackDelay": -0.5)");
    const std::string negativePrice = WithTemplates(R"("rerollPrice": -5)");
    const std::string pickNeverOpens = WithTemplates(R"("newItemAfterEachSpin": false)");
    for (const auto& [json, field] :
         {std::pair{noCharacter, "template"}, std::pair{noBullet, "bulletTemplate"}, std::pair{sureCrit, "critChance"},
          std::pair{negativeEvasion, "evasionChance"}, std::pair{noShots, "multipleAttack"},
          std::pair{backwardFlight, "attackDuration"}, std::pair{negativeWait, "postAttackDelay"},
          std::pair{negativePrice, "rerollPrice"}, std::pair{pickNeverOpens, "newItemAfterEachSpin"}}) {
        // One path is rewritten for each case, so the error is expected to name the same file
        // every time and a different field.
        content.Write("Config/Broken.json", json);
        try {
            Engine::Resources::Load<PlayerConfig>("Config/Broken.json");
            // Reached when the load did not throw. It records a failure without ending the test,
            // so the remaining cases still run.
            ADD_FAILURE() << field << " was accepted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("Config/Broken.json"));
            // The match is case-sensitive, so a message that mentions bulletTemplate alone does
            // not pass for "template".
            EXPECT_THAT(error.what(), HasSubstr(field));
        }
    }
}

} // namespace
