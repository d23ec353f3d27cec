/*
 * Checks what the scripted shopper buys for a given purse, and that the play page is back when it
 * is done. Each row of a table writes a character level, upgrade levels and coins straight into
 * the meta context, ShopAll lets shopper and hand work until nothing is left to do, and the stored
 * result is compared with the row. The game boots once and one shopper serves all rows, so every
 * row must set its whole starting state anew.
 */
#include "Tools/Playtest/UpgradeShopper.h"
#include "Tests/Play/GameTest.h"

#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace {

using Kelmaro::ResourceType;

/// The scripted player's shopping in the shipped main menu. The shipped prices: a stat level costs 50 coins times the
/// character level plus one, three levels of each stat fill a character level, with a perk at three and six levels;
/// the simple health upgrade starts at 100 coins and the damage one at 120.
class UpgradeShopperTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // If either wait fails, SetUp ends with `_hand` still empty; GoogleTest then skips the
        // test body, so the hand is not dereferenced.
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        _hand.emplace(*host);
    }

    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }
    // Changes one entry in a copy of the map and puts the whole map back, so the other resources
    // keep their amounts.
    static void SetCoins(int amount) {
        std::map<ResourceType, int> values = meta().storedResources().values;
        values[ResourceType::SoftCurrency] = amount;
        meta().ReplaceStoredResources(std::move(values));
    }

    /// Shops until the shopper is done and the hand is still; false when that takes too long.
    [[nodiscard]] bool ShopAll() {
        shopper.BeginVisit();
        for (int frame = 0; frame < 3000; ++frame) {
            // The order of the two checks matters: Shop is not called while a gesture is under
            // way. Once it returns false with the hand idle, the visit is over.
            if (_hand->isIdle() && !shopper.Shop(*_hand)) {
                return true;
            }
            _hand->BeforeFrame();
            RunFrames();
        }
        return false;
    }

    Playtest::UpgradeShopper shopper;

private:
    std::optional<Playtest::Hand> _hand;
};

TEST_F(UpgradeShopperTest, SpendsWhatItCanOnTheCheapestUpgradesThenGoesBackToPlay) {
    struct Case {
        const char* what;
        int characterLevel;
        int coins;
        int statLevels;
        int simpleUpgrades;
        int coinsLeft;
        int characterLevelAfter;
    };
    // At character level 0 a stat level costs 50: 170 coins buy three for 150 and leave 20, and
    // 460 buy nine for 450, after which the next costs 100 and 10 are left. At level 2 a stat
    // level costs 150, so 140 coins go to the health upgrade at 100, and the 40 left do not reach
    // the damage one.
    const Case cases[] = {
        {"too poor for anything", 0, 49, 0, 0, 49, 0},
        {"three stat levels and the first perk", 0, 170, 3, 0, 20, 0},
        {"a whole character level, then none at the dearer price", 0, 460, 9, 0, 10, 1},
        {"a stat level before a simple upgrade of the same price", 1, 100, 1, 0, 0, 1},
        {"the cheaper simple upgrade when stat levels cost more", 2, 140, 0, 1, 40, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        meta().ReplaceCharacterProgression(row.characterLevel, 0, 0, 0);
        // A level of -1 means not bought yet: the first purchase makes it 0, which is why the
        // count below adds 1 to each.
        meta().ReplaceSimpleUpgradeMaxHealth(-1);
        meta().ReplaceSimpleUpgradeBaseDamage(-1);
        SetCoins(row.coins);
        RunFrames(2);
        // The shopper's totals run on through all rows, so a row is judged by the difference.
        const int boughtBefore = shopper.bought();
        const int spentBefore = shopper.spent();

        ASSERT_TRUE(ShopAll());
        const Kelmaro::CharacterProgressionComponent& stats = meta().characterProgression();
        EXPECT_EQ(stats.characterLevel, row.characterLevelAfter);
        // Filling a character level sets the three stats back to zero, so each level gained stands
        // for nine stat levels. The third row ends at level 1 with empty stats: (1 - 0) * 9 + 0 =
        // 9.
        const int statLevels = (stats.characterLevel - row.characterLevel) * 9 + stats.attackStatLevel +
                               stats.defenceStatLevel + stats.healthStatLevel;
        EXPECT_EQ(statLevels, row.statLevels);
        const int simple = meta().simpleUpgradeMaxHealth().level + 1 + meta().simpleUpgradeBaseDamage().level + 1;
        EXPECT_EQ(simple, row.simpleUpgrades);
        EXPECT_EQ(meta().storedResources().values.at(ResourceType::SoftCurrency), row.coinsLeft);
        EXPECT_EQ(shopper.bought() - boughtBefore, row.statLevels + row.simpleUpgrades);
        EXPECT_EQ(shopper.spent() - spentBefore, row.coins - row.coinsLeft);
        EXPECT_FALSE(Playtest::ReachableButtonsOf("StartDungeonRequestButton").empty())
            << "the popups are closed and the play page shows again";
        EXPECT_FALSE(shopper.fault());
    }
}

} // namespace
