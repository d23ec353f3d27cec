/*
 * Boots the game on a save full of unusable numbers and checks that each falls back to its default
 * while a good value beside them survives. The save is written and flushed before the base set-up
 * boots the game, since the values have to be there when it reads them. The whole test runs once
 * with a negative number and once with the largest int.
 */
#include "Tests/Play/BootedGameTest.h"

#include "Engine/Storage/SettingsStore.h"
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"

namespace {

using Kelmaro::ResourceType;

/// A save whose every value is of the right type but one the game could never have written: below what it counts
/// from, or so large that adding to it overflows.
class StoredRangesTest : public BootedGameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        const int bad = GetParam();
        Engine::SettingsStore store(data.path());
        for (const char* key :
             {"kel.resource.SoftCurrency", "kel.resource.HardCurrency", "kel.characterLevel", "kel.characterAttckStat",
              "kel.characterDefenceStat", "kel.characterHealthStat", "kel.health_BoostLevel", "kel.simpleDamageLevel",
              "kel.levelAttempt", "kel.startingGameState", "kel.skinPriceMultiplierCommon",
              "kel.skinUnlockTokensGreen"}) {
            store.SetInt(key, bad);
        }
        // Levels in decibels, beyond silence and beyond the loudest the mixer plays, or no number at all.
        store.SetFloat("kel.Volume", bad < 0 ? -500.0f : 1e9f);
        // NaN compares false with everything, so a plain test for too low or too high does not
        // catch it.
        store.SetFloat("kel.sfxVolume",
                       bad < 0 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity());
        // The one good value, which shows that a bad key does not cost the whole save.
        store.SetInt("kel.resource.Key", 7);
        ASSERT_TRUE(store.Flush());
        BootedGameTest::SetUp();
    }
};

TEST_P(StoredRangesTest, AValueTheGameCannotUseFallsBackForItsKeyAlone) {
    MetaContext& meta = this->meta();
    const std::map<ResourceType, int>& resources = meta.storedResources().values;
    EXPECT_EQ(resources.at(ResourceType::SoftCurrency), 0);
    EXPECT_EQ(resources.at(ResourceType::HardCurrency), 0);
    EXPECT_EQ(resources.at(ResourceType::Key), 7) << "the good value beside them stays";
    const Kelmaro::CharacterProgressionComponent& progression = meta.characterProgression();
    EXPECT_EQ(progression.characterLevel, 0);
    EXPECT_EQ(progression.attackStatLevel, 0);
    EXPECT_EQ(progression.defenceStatLevel, 0);
    EXPECT_EQ(progression.healthStatLevel, 0);
    // These two levels count from -1, so a fallback to 0 would be wrong here, unlike for the
    // levels above.
    EXPECT_EQ(meta.healthBoostLevel().value, -1) << "none bought";
    EXPECT_EQ(meta.simpleUpgradeBaseDamage().level, -1);
    EXPECT_EQ(meta.musicVolume().value, 1);
    EXPECT_EQ(meta.soundEffectsVolume().value, 1);
    EXPECT_EQ(gameState->CurrentState(), Kelmaro::GameState::MainMenu);

    const Kelmaro::SkinService& skins = core().Resolve<Kelmaro::SkinService>();
    EXPECT_GT(skins.GetSkinCost(Kelmaro::Rarity::Common), 0) << "a skin never pays the buyer";

    // Entering a level counts the first attempt rather than one past the stored count.
    gameState->RequestStateChange(Kelmaro::GameState::Gameplay);
    // The attempt component appears some time after the state change is requested, so the test
    // waits for it before reading it.
    ASSERT_TRUE(RunUntil([&] { return meta.hasCurrentLevelAttempt(); }));
    // The fallback is 0 and entering adds 1. Counting on from the stored values would give -4, or
    // overflow.
    EXPECT_EQ(meta.currentLevelAttempt().value, 1);
}

// The names come from the sign alone, and test names have to be unique, so a further value needs a
// name of its own in the lambda.
INSTANTIATE_TEST_SUITE_P(Values, StoredRangesTest, testing::Values(-5, std::numeric_limits<int>::max()),
                         [](const testing::TestParamInfo<int>& info) { return info.param < 0 ? "Negative" : "Huge"; });

} // namespace
