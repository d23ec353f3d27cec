/*
 * Plays through the main menu's tabs, upgrade tree, popups, shop and settings, and checks the
 * windows, texts, stored data, log lines and analytics that result. MenuTabsTest boots the game
 * and offers helpers that tap paths, set resources and read the tree; MenuButtonsTest adds the
 * click sound and the set of reachable buttons, and MenuTabsPictureTest repeats the tour with real
 * drawing on several screen shapes. Progress lives in the meta context, which the views follow, so
 * a test changes it by taps or through SetResource and then runs frames before it looks. Popups
 * cover the stat cards and their close buttons sleep for two seconds, which explains the waits of
 * 2.1 between purchases.
 */
#include "Tests/Play/GameTest.h"
#include "Tests/Play/PictureTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Publisher/Analytics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Pointer.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Haptic/Components/HapticDisabledComponent.h"
#include "_Game/Sources/Features/Menu/MainMenuTabs.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Views/ProgressionViews.h"
#include "_Game/Sources/Features/Progression/Views/UpgradeTreeViews.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <algorithm>

using namespace Engine;
using Kelmaro::ResourceType;
using Kelmaro::Common::GUI::Window;

namespace {

// TapTree, TextOf and IsShown put this path in front of their argument; TapOn and IsOpen take a
// full path.
constexpr std::string_view Tree = "Main Menu/Upgrades Tab";

/// The shipped main menu on a first start, driven by taps. The shipped progression: three stat levels per character
/// level at 50 coins times the character level plus one; level 0 gains attack 6, defence 5, health 30 and grants a
/// health perk of 10 % at three levels and an attack perk of 10 % at six; level 1 grants gold 20 % and one reroll;
/// level 3, the last of the four, grants attack 15 % and gold 30 %.
class MenuTabsTest : public GameTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
    }

    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }
    // Copies the whole map, changes one entry and replaces the component, so the other resources
    // keep their amounts. The replacement is also what the views react to: an open tree refreshes
    // after it.
    static void SetResource(ResourceType type, int amount) {
        std::map<ResourceType, int> values = meta().storedResources().values;
        values[type] = amount;
        meta().ReplaceStoredResources(std::move(values));
    }
    // Throws when there is no entry for the soft currency, instead of counting it as 0.
    static int Coins() { return meta().storedResources().values.at(ResourceType::SoftCurrency); }

    void TapOn(std::string_view path) {
        Tap(Playtest::ScreenCentreOf(*Find(path)));
        RunFrames(2);
    }
    void TapTree(std::string_view path) { TapOn(fmt::format("{}/{}", Tree, path)); }

    static std::string TextOf(std::string_view path) { return Find<Text>(fmt::format("{}/{}", Tree, path))->text(); }
    static bool IsOpen(std::string_view path) { return Find<Window>(path)->IsActive(); }
    // Popups of the tree are judged by their canvas group taking input, not by a Window or by the
    // active flag, so a popup counts as shown from the moment it can be used.
    static bool IsShown(std::string_view popup) {
        return Find<CanvasGroup>(fmt::format("{}/{}", Tree, popup))->interactable;
    }
    static const Kelmaro::CharacterProgressionComponent& progression() { return meta().characterProgression(); }
    static const Kelmaro::CharacterProgressionConfig& progressionConfig() {
        return Engine::SceneContainer::Of("Core").Resolve<Kelmaro::CharacterProgressionConfig>();
    }

    /// The shown icons of the perk row, as "amount at unlock sum".
    static std::vector<std::string> ShownPerks() {
        std::vector<std::string> shown;
        for (const Ref<Transform>& child : Find(fmt::format("{}/Perks/Icons", Tree))->transform()->children()) {
            // Icons come from a pool, so inactive ones may be left in the row, and the connector
            // between two icons has no Value child. Both are passed over; a new player's first
            // icon gives "+10% at 3".
            if (child->gameObject()->activeSelf() && child->Find("Value")) {
                shown.push_back(child->Find("Value")->gameObject()->GetComponent<Text>()->text() + " at " +
                                child->Find("Unlock/Number")->gameObject()->GetComponent<Text>()->text());
            }
        }
        return shown;
    }
};

TEST_F(MenuTabsTest, EachTabShowsItsOwnPageAndThePlayTabKeepsTheStartButtonWithinReach) {
    // Asks for buttons that a player could really press, so a start button that is active but lies
    // under another page does not count.
    const auto startReachable = [] { return !Playtest::ReachableButtonsOf("StartDungeonRequestButton").empty(); };
    EXPECT_TRUE(startReachable()) << "the menu opens on the play tab";
    EXPECT_FALSE(IsOpen("Main Menu/Shop Tab"));
    EXPECT_FALSE(IsOpen(Tree));

    TapOn("Main Menu/Tab Bar/Shop");
    EXPECT_TRUE(IsOpen("Main Menu/Shop Tab"));
    EXPECT_FALSE(IsOpen(Tree));
    EXPECT_FALSE(startReachable()) << "the shop covers the play page";

    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_FALSE(IsOpen("Main Menu/Shop Tab"));
    EXPECT_TRUE(IsOpen(Tree));
    EXPECT_FALSE(startReachable());

    TapOn("Main Menu/Tab Bar/Play");
    EXPECT_FALSE(IsOpen("Main Menu/Shop Tab"));
    EXPECT_FALSE(IsOpen(Tree));
    EXPECT_TRUE(startReachable());
}

TEST_F(MenuTabsTest, TheChosenTabStandsRaisedOnceItsPressHasSettled) {
    const auto scaleOf = [](std::string_view tab) {
        return Find(fmt::format("Main Menu/Tab Bar/{}", tab))->transform()->localScale();
    };
    const Engine::Vector3 raised = Find<Kelmaro::TabMainMenu>("Main Menu/Tab Bar/Play")->activeScale;
    // If the raised scale were 1, the comparisons below could not tell the chosen tab from the
    // others.
    ASSERT_NE(raised, Engine::Vector3{1});
    EXPECT_EQ(scaleOf("Play"), raised);
    for (const char* tab : {"Shop", "Upgrades", "Play"}) {
        SCOPED_TRACE(tab);
        TapOn(fmt::format("Main Menu/Tab Bar/{}", tab));
        // The press squashes the tab for a moment, so its scale is read only after the motion has
        // ended.
        RunFor(1);
        // All three tabs are compared after each tap, so a tab that stays raised after losing the
        // choice is caught too.
        for (const char* other : {"Shop", "Play", "Upgrades"}) {
            EXPECT_EQ(scaleOf(other), std::string_view(other) == tab ? raised : Engine::Vector3{1}) << other;
        }
    }
}

TEST_F(MenuTabsTest, AStatCardSellsOneLevelForItsPriceAndNothingToAPlayerWhoCannotPay) {
    // Enough for two levels at 50, so the single tap has to take exactly one price: 120 - 50 = 70.
    SetResource(ResourceType::SoftCurrency, 120);
    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_EQ(TextOf("Stats/Attack/Level"), "Lvl. 0");
    EXPECT_EQ(TextOf("Stats/Attack/Value"), "+2") << "a third of level 0's attack of 6";
    EXPECT_EQ(TextOf("Stats/Attack/Price/Amount"), "50");
    EXPECT_EQ(Find<Image>(fmt::format("{}/Stats/Attack", Tree))->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(Find(fmt::format("{}/Stats/Attack/Can Afford", Tree))->activeSelf());
    EXPECT_TRUE(Find("Main Menu/Tab Bar/Upgrades/Stat Mark")->activeSelf())
        << "the tab shows that a level is affordable";
    // Drops what start-up and the tab change may have reported, so that the purchase's event is
    // the only one counted below.
    Publisher::Analytics::ClearEvents();

    TapTree("Stats/Attack");
    EXPECT_EQ(progression().attackStatLevel, 1);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(TextOf("Stats/Attack/Level"), "Lvl. 1");
    // The card shows what the next level would bring: at level 1 that is two thirds of 6, so 4.
    EXPECT_EQ(TextOf("Stats/Attack/Value"), "+4");
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "1");
    // The bar counts the levels of all three stats together, three each, so one purchase fills a
    // ninth.
    EXPECT_FLOAT_EQ(Find<Slider>(fmt::format("{}/Progress/Level Bar", Tree))->value(), 1.0f / 9.0f);
    ASSERT_EQ(Publisher::Analytics::events().size(), 1u);
    const Publisher::Analytics::Event& event = Publisher::Analytics::events().front();
    EXPECT_EQ(event.name, "feature_unlocked");
    // The event carries the level after the purchase and the value reached by then, a third of 6.
    // The keys are compared as literal text, so a change in their spelling breaks this check.
    const Publisher::Values expected{{"featureName", std::string("Player Attack upgraded to level 1")},
                                     {"featureType", std::string("Attack")},
                                     {"StatName", std::string("Attack")},
                                     {"StatLevel", 1},
                                     {"CurrentStatValue: +", std::string("2")}};
    EXPECT_EQ(event.parameters, expected);

    // Less than the price of 50. The frame lets the cards and the mark on the tab pick up the new
    // amount before they are read.
    SetResource(ResourceType::SoftCurrency, 30);
    RunFrames(1);
    const Ref<Kelmaro::StatButtonWidget> defence =
        Find<Kelmaro::StatButtonWidget>(fmt::format("{}/Stats/Defence", Tree));
    // With equal colours the next check would pass whether or not the card had changed.
    ASSERT_NE(defence->notAffordColor, defence->canAffordColor);
    EXPECT_EQ(Find<Text>(fmt::format("{}/Stats/Defence/Price/Amount", Tree))->color, defence->notAffordColor);
    EXPECT_FALSE(Find(fmt::format("{}/Stats/Defence/Can Afford", Tree))->activeSelf());
    EXPECT_FALSE(Find("Main Menu/Tab Bar/Upgrades/Stat Mark")->activeSelf());
    TapTree("Stats/Defence");
    EXPECT_EQ(progression().defenceStatLevel, 0) << "30 coins do not pay for 50";
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Publisher::Analytics::events().size(), 1u) << "a refused purchase reports nothing";
}

TEST_F(MenuTabsTest, FillingALevelGrantsItsTwoPerksWithPopupsThenRaisesTheLevelAndShowsTheNextPerks) {
    // Far more than the nine levels cost at 50 each, so no purchase below is refused for lack of
    // coins.
    SetResource(ResourceType::SoftCurrency, 10000);
    TapOn("Main Menu/Tab Bar/Upgrades");
    ASSERT_EQ(std::ssize(Find(fmt::format("{}/Perks/Icons", Tree))->children()), 3) << "two icons and a connector";
    // Both icons are called Perk Icon, and the path leads to the first of them, the perk that
    // comes at a sum of 3.
    EXPECT_EQ(TextOf("Perks/Icons/Perk Icon/Value"), "+10%");
    EXPECT_EQ(TextOf("Perks/Icons/Perk Icon/Unlock/Number"), "3");

    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Attack");
    }
    EXPECT_EQ(progression().attackStatLevel, 3);
    EXPECT_EQ(TextOf("Stats/Attack/Price/Amount"), "MAX");
    EXPECT_EQ(TextOf("Stats/Attack/Value"), "6") << "the full share, without a plus";
    EXPECT_FALSE(Find<Button>(fmt::format("{}/Stats/Attack", Tree))->interactable);
    EXPECT_FALSE(Find(fmt::format("{}/Stats/Attack/Price/Coin", Tree))->activeSelf());
    const int coinsAtTheCap = Coins();
    // Calls the handler directly, past the button's interactable flag, to show that the widget
    // itself refuses a level beyond the cap.
    Find<Kelmaro::StatButtonWidget>(fmt::format("{}/Stats/Attack", Tree))->OnClick();
    RunFrames(1);
    EXPECT_EQ(Coins(), coinsAtTheCap) << "a click that still reaches a full card is not paid for";
    EXPECT_EQ(progression().attackStatLevel, 3);
    EXPECT_EQ(Find<Image>(fmt::format("{}/Stats/Attack", Tree))->color,
              Find<Kelmaro::StatButtonWidget>(fmt::format("{}/Stats/Attack", Tree))->maxColor);
    ASSERT_TRUE(IsShown("Reward Popup")) << "the third level grants the first perk";
    EXPECT_EQ(TextOf("Reward Popup/Panel/Ribbon/Title"), "Bonus to Health!");
    EXPECT_EQ(TextOf("Reward Popup/Panel/Reward/Value"), "+10%");

    TapTree("Reward Popup/Panel/Close Button");
    EXPECT_TRUE(IsShown("Reward Popup")) << "the close button waits two seconds";
    // The wait is on game time: while the game stands still, the button stays asleep.
    Engine::Time::timeScale(0);
    RunFor(3);
    TapTree("Reward Popup/Panel/Close Button");
    Engine::Time::timeScale(1);
    EXPECT_TRUE(IsShown("Reward Popup")) << "no game time has passed";
    // The close button's two seconds start counting again only now that game time runs; 0.1 is
    // added so that the tap does not fall on the edge.
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Reward Popup"));

    // These bring the sum of levels from 3 to 6, where the second perk is due.
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Defence");
    }
    ASSERT_TRUE(IsShown("Reward Popup"));
    EXPECT_EQ(TextOf("Reward Popup/Panel/Ribbon/Title"), "Bonus to Attack!");
    // Compares with the second perk of the first entry in the config, so the check follows the
    // content if the icon is replaced.
    EXPECT_EQ(Find<Image>(fmt::format("{}/Reward Popup/Panel/Reward/Ring/Icon", Tree))->sprite,
              progressionConfig().statsOnCharacterLevel[0].perk2->typeConfig->iconUnlocked);
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");

    // Taken after six purchases, so that the difference covers the three Health levels alone: 3
    // times 50 is 150.
    const int before = Coins();
    Publisher::Analytics::ClearEvents();
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Health");
    }
    EXPECT_EQ(Coins(), before - 150);
    ASSERT_EQ(Publisher::Analytics::events().size(), 3u);
    const Publisher::Values completing{{"featureName", std::string("Player Health upgraded to level 0")},
                                       {"featureType", std::string("Health")},
                                       {"StatName", std::string("Health")},
                                       {"StatLevel", 0},
                                       {"CurrentStatValue: +", std::string("0")}};
    EXPECT_EQ(Publisher::Analytics::events().back().parameters, completing)
        << "the purchase that completes the level reports the stat levels as they stand after it: back at 0";
    // The ninth stat level completes the character level: the stat levels start again at 0, while
    // the total on the page stays at 9.
    EXPECT_EQ(progression().characterLevel, 1);
    EXPECT_FALSE(IsShown("Reward Popup")) << "the level-up grants no perk";
    ASSERT_TRUE(IsShown("Level Up Popup"));
    EXPECT_EQ(TextOf("Level Up Popup/Panel/Level Circle/Level"), "2") << "levels are counted from one for the player";
    EXPECT_EQ(TextOf("Stats/Health/Level"), "Lvl. 0");
    // The price follows the character level: 50 times 1 + 1 is 100.
    EXPECT_EQ(TextOf("Stats/Health/Price/Amount"), "100");
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "9");
    RunFor(2.1);
    TapTree("Level Up Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Level Up Popup"));

    // The sums go on from the nine levels already bought: 9 + 3 = 12 and 9 + 6 = 15.
    EXPECT_THAT(ShownPerks(), testing::ElementsAre("+20% at 12", "+1 at 15"))
        << "the next level's gold and reroll perks";
    // The icons came again from the pool; they still answer a tap.
    Tap(Playtest::ScreenCentreOf(*Find(fmt::format("{}/Perks/Icons", Tree))->transform()->GetChild(0)->gameObject()));
    RunFrames(2);
    ASSERT_TRUE(IsShown("Perk Details"));
    EXPECT_EQ(TextOf("Perk Details/Name"), "Greed");
}

TEST_F(MenuTabsTest, TheTreeWindowLogsItsSetUpTheLevelItPlacesIconsForAndEachRefresh) {
    // Gives the position of the first match, or the size of the log when the line is missing. As
    // ended has to lie inside the log and each of the others before the next, the four checks
    // together also prove that no line is absent.
    const auto at = [this](std::string_view line) { return std::ranges::find(logged, line) - logged.begin(); };
    // The text has to match the logged line letter for letter, odd spelling included.
    const auto begun = at("Upgrade Tree Winmdow INIT!  INIT! INIT! INIT! INIT! INIT! INIT! INIT! INIT!");
    const auto placed = at("Spawning icons for player level: 0");
    const auto refreshed = at("UpgradeTreeWindow UpdateProgress");
    const auto ended = at("Init End!");
    ASSERT_LT(ended, std::ssize(logged)) << "the window is set up at start-up";
    EXPECT_LT(begun, placed);
    EXPECT_LT(placed, refreshed);
    EXPECT_LT(refreshed, ended);

    // Empties the log, so that the refreshes of the set-up do not count towards the single one
    // expected from the coins.
    logged.clear();
    SetResource(ResourceType::SoftCurrency, 1000);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(logged, "UpgradeTreeWindow UpdateProgress"), 1) << "a change of the coins refreshes";

    // Past the end of the table the icons are those of its last entry, and that entry is what the line names.
    const int entries = static_cast<int>(progressionConfig().statsOnCharacterLevel.size());
    // With n entries in the table the level becomes n + 2, and the line has to name n - 1, the
    // index of the last entry.
    meta().ReplaceCharacterProgression(entries + 2, 0, 0, 0);
    meta().ReplaceCharacterLevelUp(entries + 2);
    RunFrames(2);
    EXPECT_THAT(logged, testing::Contains(fmt::format("Spawning icons for player level: {}", entries - 1)));
}

TEST_F(MenuTabsTest, BeyondTheLastLevelOfTheTableThePageShowsItsLastPerksAtSumsThatKeepRising) {
    // Level 12 of a ten-level table with three levels per stat: 108 stat levels bought so far, three levels past the
    // last entry, whose perks therefore come at 108 + 3 and 108 + 6.
    Kelmaro::Common::IStorageService& storage =
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IStorageService>();
    // The level is written to storage and the game restarted, so it arrives the way a saved game
    // does. The key has to be the one the game reads, which the check on characterLevel after the
    // boot confirms. The storage reference was taken before the restart and is not used after it.
    storage.SetInt("kel.characterLevel", 12);
    storage.Save();
    Reboot();
    ASSERT_TRUE(RunUntilBooted());
    ASSERT_TRUE(RunUntilLoadingScreenGone());
    ASSERT_EQ(progression().characterLevel, 12);

    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_THAT(ShownPerks(), testing::ElementsAre("+1 at 111", "-10% at 114"));
    // Twelve character levels of three stats with three levels each: 12 times 9 is 108.
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "108");
    EXPECT_EQ(TextOf("Stats/Attack/Price/Amount"), "650") << "50 coins times level 12 plus one";
}

TEST_F(MenuTabsTest, LeavingTheUpgradesTabPutsItsAnnouncementsAwayAndKeepsWhatTheyAnnounced) {
    SetResource(ResourceType::SoftCurrency, 10000);
    // Boost levels count from 0, so -1 stands for none and 0 for the first perk of that kind.
    ASSERT_EQ(meta().healthBoostLevel().value, -1) << "a new player has no perk";
    TapOn("Main Menu/Tab Bar/Upgrades");
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Attack");
    }
    ASSERT_TRUE(IsShown("Reward Popup"));
    // Taps the tab while the popup is open and its close button is still asleep.
    TapOn("Main Menu/Tab Bar/Shop");
    EXPECT_FALSE(IsShown("Reward Popup")) << "the tab bar stays in reach over the popup; leaving puts it away";
    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_FALSE(IsShown("Reward Popup")) << "coming back shows the tree, not the old announcement";
    EXPECT_EQ(meta().healthBoostLevel().value, 0) << "the first health perk stays granted";
    EXPECT_EQ(TextOf("Stats/Attack/Price/Amount"), "MAX");

    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Defence");
    }
    // The sixth level has raised the popup for the attack perk, and it covers the stat cards. It
    // has to be closed before the Health taps can reach theirs.
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Health");
    }
    ASSERT_TRUE(IsShown("Level Up Popup"));
    // The popup of the new level is left by way of the Play tab this time, without its close
    // button being used.
    TapOn("Main Menu/Tab Bar/Play");
    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_FALSE(IsShown("Level Up Popup"));
    EXPECT_EQ(progression().characterLevel, 1);
    EXPECT_EQ(meta().attackBoostLevel().value, 0);
    EXPECT_EQ(TextOf("Stats/Health/Price/Amount"), "100") << "the tree already shows the next level";
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "9");

    // Put away early, the popups still announce the next news in full, close delay included.
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Attack");
    }
    ASSERT_TRUE(IsShown("Reward Popup")) << "twelve levels grant the gold perk";
    EXPECT_EQ(TextOf("Reward Popup/Panel/Ribbon/Title"), "Bonus to Earnings!");
    // Tapped at once, the button has to be asleep again: the time spent on the earlier popup,
    // which was put away, must not count for this one.
    TapTree("Reward Popup/Panel/Close Button");
    EXPECT_TRUE(IsShown("Reward Popup"));
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Reward Popup"));
}

TEST_F(MenuTabsTest, APerkIconOpensItsDetailsAndASecondTapOrAPressElsewhereClosesThem) {
    TapOn("Main Menu/Tab Bar/Upgrades");
    const std::vector<Ref<Transform>> row = Find(fmt::format("{}/Perks/Icons", Tree))->transform()->children();
    // The children are an icon, the connector and an icon, which is why the test uses row[0] and
    // row[2].
    ASSERT_EQ(row.size(), 3u);
    // Takes the transform and not a path, because the two icons share a name and a path would find
    // just the first.
    const auto tapIcon = [this](const Ref<Transform>& icon) {
        Tap(Playtest::ScreenCentreOf(*icon->gameObject()));
        RunFrames(2);
    };
    tapIcon(row[0]);
    ASSERT_TRUE(IsShown("Perk Details"));
    EXPECT_EQ(TextOf("Perk Details/Name"), "Vitality");
    EXPECT_EQ(TextOf("Perk Details/Description"), "Your maximum health grows by 10%.");
    tapIcon(row[2]);
    EXPECT_TRUE(IsShown("Perk Details")) << "the other icon moves the details to itself";
    EXPECT_EQ(TextOf("Perk Details/Name"), "Might");
    tapIcon(row[2]);
    EXPECT_FALSE(IsShown("Perk Details"));
    tapIcon(row[0]);
    TapTree("Perks/Title");
    EXPECT_FALSE(IsShown("Perk Details")) << "a press on the page closes them";

    // The tree lists five perks; an index past its end opens the details all the same.
    const Ref<Kelmaro::PerkIcon> icon = row[0]->gameObject()->GetComponent<Kelmaro::PerkIcon>();
    // Opens the popup without a tap, since no icon in the row could pass an index of 40. The perk
    // is a real one, so the index alone is out of range.
    Find<Kelmaro::PerkDetailsPopup>(fmt::format("{}/Perk Details", Tree))->Open(40, {540, 960}, icon->perk());
    EXPECT_TRUE(IsShown("Perk Details"));
    TapTree("Perk Details");
    EXPECT_FALSE(IsShown("Perk Details")) << "a tap on the details closes them";

    // A press on a stat card is the card's own, so only the news of a perk or a level closes the details there.
    SetResource(ResourceType::SoftCurrency, 10000);
    // Buys all but the last of the levels with the details closed, then opens them and makes the
    // last purchase. With taps at 3 that is two purchases, the icon and the third purchase, so the
    // news arrives while the details are open.
    const auto buyWithDetailsOpen = [&](const Ref<Transform>& icon, std::string_view stat, int taps) {
        for (int tap = 1; tap < taps; ++tap) {
            TapTree(fmt::format("Stats/{}", stat));
        }
        tapIcon(icon);
        ASSERT_TRUE(IsShown("Perk Details"));
        const Vector2 card = Playtest::ScreenCentreOf(*Find(fmt::format("{}/Stats/{}", Tree, stat)));
        // Makes sure that the press lands on the card. If the details lay over that point, the tap
        // would close them by itself and the checks that follow would prove nothing.
        ASSERT_EQ(Ui::PressTargetAt(card), Find(fmt::format("{}/Stats/{}", Tree, stat))) << "the details leave it bare";
        Tap(card);
        RunFrames(2);
    };
    // Three Health levels bring the sum to 3, which grants the health perk.
    buyWithDetailsOpen(row[0], "Health", 3);
    EXPECT_TRUE(IsShown("Reward Popup"));
    EXPECT_FALSE(IsShown("Perk Details")) << "a granted perk closes them";
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    // The sum goes from 3 to 6 and the second perk's popup opens. It is waited out and closed,
    // because it would cover both the icons and the cards.
    TapTree("Stats/Defence");
    TapTree("Stats/Defence");
    TapTree("Stats/Defence");
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    // The last three levels bring the sum to 9, so the news is a new character level and not a
    // perk.
    buyWithDetailsOpen(row[2], "Attack", 3);
    EXPECT_TRUE(IsShown("Level Up Popup"));
    EXPECT_FALSE(IsShown("Perk Details")) << "a new level closes them";
}

TEST_F(MenuTabsTest, TheSettingsButtonOpensTheVolumeSlidersAndTheirCloseButtonHidesThem) {
    EXPECT_FALSE(IsOpen("Main Menu/Settings"));
    TapOn("Main Menu/Settings Button");
    ASSERT_TRUE(IsOpen("Main Menu/Settings"));
    // An open window is not enough here: the sliders have to be within reach of a press, not
    // covered by something else.
    EXPECT_TRUE(Find<Slider>("Main Menu/Settings/Panel/Music/Volume")->IsReachable());
    EXPECT_TRUE(Find<Slider>("Main Menu/Settings/Panel/Sound/Volume")->IsReachable());
    TapOn("Main Menu/Settings/Panel/Close Button");
    EXPECT_FALSE(IsOpen("Main Menu/Settings"));
}

TEST_F(MenuTabsTest, TheShopPreviewsTheWornSkinAndOffersTheChestOnlyWithThreeKeys) {
    // One key short of the three that the chest asks for.
    SetResource(ResourceType::Key, 2);
    TapOn("Main Menu/Tab Bar/Shop");
    const Ref<GameObject> pivot = Find("Main Menu/Shop Tab/Stage/Pivot");
    ASSERT_TRUE(pivot->activeSelf());
    ASSERT_EQ(pivot->transform()->childCount(), 1);
    EXPECT_EQ(pivot->transform()->GetChild(0)->gameObject()->name(), "GreenPreview") << "no skin worn: the default";
    EXPECT_TRUE(Find("Main Menu/Shop Tab/Chest/No Keys")->activeSelf());
    EXPECT_FALSE(Find("Main Menu/Shop Tab/Chest/Chest Room")->activeSelf());

    // The skin changes while the shop is open, so the preview has to be swapped without the page
    // being opened again.
    Engine::SceneContainer::Of("Core").Resolve<Kelmaro::SkinService>().ChangeSkin("Frost");
    SetResource(ResourceType::Key, 3);
    RunFrames(2);
    // A count of 2 would mean that the new preview was added beside the old one.
    ASSERT_EQ(pivot->transform()->childCount(), 1) << "the old look went back to its pool";
    EXPECT_EQ(pivot->transform()->GetChild(0)->gameObject()->name(), "FrostPreview");

    // The third key came while the shop was open. The chest is checked only after the shop has
    // been left and opened again.
    TapOn("Main Menu/Tab Bar/Play");
    EXPECT_FALSE(pivot->activeSelf());
    TapOn("Main Menu/Tab Bar/Shop");
    EXPECT_FALSE(Find("Main Menu/Shop Tab/Chest/No Keys")->activeSelf());
    EXPECT_TRUE(Find("Main Menu/Shop Tab/Chest/Chest Room")->activeSelf());
}

TEST_F(MenuTabsTest, TheTreesBuyButtonSellsTheNextPerkOfItsKindOnceAndOnlyToAPlayerWhoCanPay) {
    // No screen of the menu hands this button a perk; handed one, it sells it as the tree grants it.
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Buy Perk", "components": {"RectTransform": {}, "Button": {},
                   "PlayerUpgradeTreeBuyButton": {}}}])",
              "Buy");
    RunFrames(1);
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    const Kelmaro::PerksService& perks = core.Resolve<Kelmaro::PerksService>();
    // The perks that the levels grant, in the order the perk service counts them.
    std::vector<Ref<Kelmaro::UpgradeLevel>> granted;
    // Takes both perk slots of each entry, empty ones included, in the order of the character
    // levels. The search below has to skip the empty ones.
    for (const auto& entry : core.Resolve<Kelmaro::CharacterProgressionConfig>().statsOnCharacterLevel) {
        granted.push_back(entry.perk1);
        granted.push_back(entry.perk2);
    }
    // The next perk is the one whose level lies one above what the player owns of its kind. With
    // none owned the current level is -1, so a perk of level 0 is the match.
    const auto next = std::ranges::find_if(granted, [&](const Ref<Kelmaro::UpgradeLevel>& perk) {
        return perk && perk->typeConfig &&
               perks.GetLevelOfUpgrade(*perk) == perks.GetCurrentUpgradeLevel(perk->typeConfig->type) + 1;
    });
    // The iterator is dereferenced right after this, so the test has to stop here when nothing is
    // found.
    ASSERT_NE(next, granted.end()) << "a new player has a perk to come";
    const Ref<Kelmaro::UpgradeLevel> perk = *next;
    // This is the config's own perk object, reached through a shared reference, so the button sees
    // the price of 40 as well.
    perk->price = 40;
    const Kelmaro::BoostType kind = perk->typeConfig->type;
    const int before = perks.GetCurrentUpgradeLevel(kind);
    const Ref<Kelmaro::PlayerUpgradeTreeBuyButton> buy = Find<Kelmaro::PlayerUpgradeTreeBuyButton>("Buy Perk");

    // One coin short: 39 against a price of 40.
    SetResource(ResourceType::SoftCurrency, perk->price - 1);
    buy->UpdateState(perk);
    // In this test CheckAvailability answers 3 when the coins do not suffice, 4 when the perk can
    // be bought and 0 when it is owned.
    EXPECT_EQ(buy->CheckAvailability(), 3);
    buy->OnClick();
    EXPECT_EQ(perks.GetCurrentUpgradeLevel(kind), before);
    EXPECT_EQ(Coins(), perk->price - 1);

    // 45 coins against a price of 40, so exactly 5 have to remain, and the second click has to
    // leave them alone.
    SetResource(ResourceType::SoftCurrency, perk->price + 5);
    buy->UpdateState(perk);
    EXPECT_EQ(buy->CheckAvailability(), 4);
    EXPECT_TRUE(Find<Button>("Buy Perk")->interactable);
    buy->OnClick();
    EXPECT_EQ(perks.GetCurrentUpgradeLevel(kind), before + 1);
    EXPECT_EQ(Coins(), 5);
    // There is no UpdateState between the two clicks, so the button has to notice by itself that
    // the perk is now owned.
    buy->OnClick();
    EXPECT_EQ(buy->CheckAvailability(), 0) << "owned";
    EXPECT_EQ(Coins(), 5) << "a second click buys nothing";
}

/// Each button of the menu, pressed by the pointer: it squashes at the press and clicks at the release, and the
/// tap changes what the player sees. In every state, the buttons within reach are exactly the ones listed.
class MenuButtonsTest : public MenuTabsTest {
protected:
    // The pool and the clip are looked up once, for PlayingClicks and Press. The clip has to
    // exist, because Press reads its length; when it is missing, the failed assertion keeps the
    // test body from running.
    void SetUp() override {
        MenuTabsTest::SetUp();
        Engine::Container& core = Engine::SceneContainer::Of("Core");
        pool = &core.Resolve<Kelmaro::AudioPoolService>();
        click = core.Resolve<Kelmaro::AudioService>().GetAudioConfig().clips.buttonClick;
        ASSERT_TRUE(click);
    }

    /// The menu's buttons that a press on their centre reaches, by their paths below the menu.
    static std::vector<std::string> Reachable() {
        std::vector<std::string> paths;
        const Ref<Transform> menu = Find("Main Menu")->transform();
        // Buttons are asked one by one whether a press on their centre would reach them. A button
        // whose centre is covered is left out, even if its edge could still be pressed.
        for (const Ref<Button>& button : Find("Main Menu")->GetComponentsInChildren<Button>()) {
            if (!button->IsReachable()) {
                continue;
            }
            std::string path = button->gameObject()->name();
            // Climbs from the button to the menu and puts each parent's name in front, leaving out
            // the menu itself: the button Shop under Tab Bar becomes "Tab Bar/Shop". Buttons with
            // the same name under one parent give the same path twice, and both stay in the list.
            for (Ref<Transform> up = button->transform()->parent(); up && up != menu; up = up->parent()) {
                path = up->gameObject()->name() + "/" + path;
            }
            paths.push_back(path);
        }
        return paths;
    }

    int PlayingClicks() const {
        int count = 0;
        // Looks through inactive pool members too, so that the count does not depend on how the
        // pool parks its sounds. A sound counts only when it is playing and holds the click clip.
        for (const auto& sound :
             pool->GetComponentsInChildren<Kelmaro::PoolableSound>(Engine::Search::IncludeInactive)) {
            count += sound->IsPlaying() && sound->audioSource()->clip == click ? 1 : 0;
        }
        return count;
    }

    /// Presses the button at that path below the menu, at its centre or at `at`, and sees it answer.
    void Press(std::string_view path, std::optional<Vector2> at = {}) {
        SCOPED_TRACE(path);
        const Ref<GameObject> object = Find(fmt::format("Main Menu/{}", path));
        // The centre will not do for a button whose middle is covered, such as the shade behind
        // the settings panel; for those the caller gives a point.
        const Vector2 point = at.value_or(Playtest::ScreenCentreOf(*object));
        // Lets a click from an earlier press play out, so that the count starts at 0 and the one
        // found after the release belongs to this press.
        RunFor(click->length() + 0.05);
        ASSERT_EQ(PlayingClicks(), 0);
        host->PointerDown(point);
        // The frame between press and release is what makes the squash visible; the effect is read
        // while the finger is still down.
        RunFrames(1);
        Engine::UiEffect drawn;
        object->RequireComponent<Button>()->ApplyEffect(drawn);
        EXPECT_LT(drawn.scale, 1.0f) << "it squashes under the finger";
        host->PointerUp(point);
        RunFrames(1);
        EXPECT_EQ(PlayingClicks(), 1) << "the release clicks";
        // Leaves the views two more frames to follow the click, so a caller can check the change
        // straight away.
        RunFrames(2);
    }

    Kelmaro::AudioPoolService* pool = nullptr;
    // Tells the click apart from other sounds that the pool is playing.
    Ref<Engine::AudioClip> click;
};

TEST_F(MenuButtonsTest, EveryButtonInReachAnswersATapWithMotionSoundAndAChange) {
    using testing::UnorderedElementsAre;
    // Coins for all the purchases below, so that no button stays without effect because of its
    // price.
    SetResource(ResourceType::SoftCurrency, 10000);
    RunFrames(2);
    // The Play tab is missing from the list because it is the chosen one, and the chosen tab's
    // button takes no press.
    EXPECT_THAT(Reachable(), UnorderedElementsAre("Hero", "Start Button", "Sound Toggle", "Haptic Toggle",
                                                  "Settings Button", "Tab Bar/Shop", "Tab Bar/Upgrades"));
    Press("Hero");
    EXPECT_NE(Find("Main Menu/Hero")->transform()->localRotation(), Engine::Quaternion(1, 0, 0, 0)) << "it shakes";
    Press("Sound Toggle");
    EXPECT_FALSE(meta().isMusicEnabled());
    Press("Sound Toggle");
    EXPECT_TRUE(meta().isMusicEnabled());
    Press("Haptic Toggle");
    EXPECT_TRUE(meta().isHapticDisabled());
    Press("Haptic Toggle");
    EXPECT_FALSE(meta().isHapticDisabled());

    Press("Settings Button");
    ASSERT_TRUE(IsOpen("Main Menu/Settings"));
    // The shade is a button as well, but its centre lies under the panel, so Reachable does not
    // list it.
    EXPECT_THAT(Reachable(), UnorderedElementsAre("Settings/Panel/Close Button"));
    // The title lies on the panel, in front of the shade. The tap must not fall through, or the
    // window would close.
    Tap(Playtest::ScreenCentreOf(*Find("Main Menu/Settings/Panel/Title")));
    EXPECT_TRUE(IsOpen("Main Menu/Settings")) << "the panel itself takes a tap and stays";
    Press("Settings/Panel/Close Button");
    EXPECT_FALSE(IsOpen("Main Menu/Settings"));
    Press("Settings Button");
    // A point outside the panel, where the shade lies bare.
    Press("Settings/Shade", Vector2{540, 150});
    EXPECT_FALSE(IsOpen("Main Menu/Settings")) << "a tap beside the panel closes it";

    Press("Tab Bar/Shop");
    ASSERT_TRUE(IsOpen("Main Menu/Shop Tab"));
    EXPECT_THAT(Reachable(), UnorderedElementsAre("Tab Bar/Play", "Tab Bar/Upgrades"));

    Press("Tab Bar/Upgrades");
    ASSERT_TRUE(IsOpen(Tree));
    const std::string icon = "Upgrades Tab/Perks/Icons/Perk Icon";
    // Builds the list for the open upgrades page, plus the buttons given. The icon's path stands
    // in it twice because the row holds two icons with one name, and the unordered comparison
    // still counts duplicates.
    const auto page = [&icon](std::initializer_list<std::string> more) {
        std::vector<std::string> paths{"Upgrades Tab/Stats/Attack",
                                       "Upgrades Tab/Stats/Defence",
                                       "Upgrades Tab/Stats/Health",
                                       "Upgrades Tab/Max Health/Buy",
                                       "Upgrades Tab/Damage/Buy",
                                       icon,
                                       icon,
                                       "Tab Bar/Shop",
                                       "Tab Bar/Play"};
        paths.insert(paths.end(), more);
        return paths;
    };
    EXPECT_THAT(Reachable(), testing::UnorderedElementsAreArray(page({})));
    Press(icon);
    ASSERT_TRUE(IsShown("Perk Details"));
    // The open details add one button and take none away, so the cards and both icons stay within
    // reach.
    EXPECT_THAT(Reachable(), testing::UnorderedElementsAreArray(page({"Upgrades Tab/Perk Details"})));
    Press("Upgrades Tab/Perk Details");
    EXPECT_FALSE(IsShown("Perk Details"));

    Press("Upgrades Tab/Max Health/Buy");
    EXPECT_EQ(meta().simpleUpgradeMaxHealth().level, 0) << "the first level is bought";
    Press("Upgrades Tab/Damage/Buy");
    EXPECT_EQ(meta().simpleUpgradeBaseDamage().level, 0);
    // One level of each stat: a perk is due at the sum of three levels, wherever they were bought.
    Press("Upgrades Tab/Stats/Attack");
    EXPECT_EQ(progression().attackStatLevel, 1);
    Press("Upgrades Tab/Stats/Defence");
    EXPECT_EQ(progression().defenceStatLevel, 1);
    Press("Upgrades Tab/Stats/Health");
    EXPECT_EQ(progression().healthStatLevel, 1);

    ASSERT_TRUE(IsShown("Reward Popup")) << "three levels grant the first perk";
    // The popup takes the cards and icons out of reach but leaves the other tabs, so the player
    // can still walk away from it.
    EXPECT_THAT(Reachable(), UnorderedElementsAre("Tab Bar/Shop", "Tab Bar/Play"))
        << "the close button wakes after its delay";
    RunFor(2.1);
    EXPECT_THAT(Reachable(),
                UnorderedElementsAre("Upgrades Tab/Reward Popup/Panel/Close Button", "Tab Bar/Shop", "Tab Bar/Play"));
    Press("Upgrades Tab/Reward Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Reward Popup"));

    // The sum rises from 3 to 6 here and raises the second popup; after that is closed, the next
    // round takes it to 9 and the character level goes up.
    for (const char* stat : {"Attack", "Defence", "Health"}) {
        TapTree(fmt::format("Stats/{}", stat));
    }
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    for (const char* stat : {"Attack", "Defence", "Health"}) {
        TapTree(fmt::format("Stats/{}", stat));
    }
    ASSERT_TRUE(IsShown("Level Up Popup"));
    RunFor(2.1);
    EXPECT_THAT(Reachable(),
                UnorderedElementsAre("Upgrades Tab/Level Up Popup/Panel/Close Button", "Tab Bar/Shop", "Tab Bar/Play"));
    Press("Upgrades Tab/Level Up Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Level Up Popup"));

    Press("Tab Bar/Play");
    EXPECT_FALSE(IsOpen(Tree));
    Press("Start Button");
    // The start is awaited and not read at once, since the state may change some frames after the
    // click.
    EXPECT_TRUE(RunUntil([] { return meta().gameState().current == Kelmaro::GameState::Gameplay; }))
        << "the level starts";
}

/// The rectangle that a text's lines take, in the space of the canvas.
Rect InkOf(Text& label) {
    const Ref<RectTransform> box = label.transform().As<RectTransform>();
    const Rect rect = box->rect();
    // The size of the laid-out lines, which can be much smaller than the box. Measuring the box
    // instead would report labels as crowded where there is only empty space.
    const Vector2 size = label.layout().size();
    float x = rect.center().x - size.x / 2;
    if (label.alignment == TextAlignment::Left) {
        x = rect.x;
    } else if (label.alignment == TextAlignment::Right) {
        x = rect.max().x - size.x;
    }
    // The y axis points up, so the bottom of the box is rect.y and text aligned to the top hangs
    // down from max().y.
    float y = rect.center().y - size.y / 2;
    if (label.verticalAlignment == VerticalAlignment::Bottom) {
        y = rect.y;
    } else if (label.verticalAlignment == VerticalAlignment::Top) {
        y = rect.max().y - size.y;
    }
    // Two opposite corners describe the result fully as long as the box is not rotated.
    const Vector3 low = box->TransformPoint({x, y, 0});
    const Vector3 high = box->TransformPoint({x + size.x, y + size.y, 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Maps the whole box, not just its text, through the same transform as InkOf, so that the results
// of the two can be compared.
Rect OnCanvas(const RectTransform& box) {
    const Vector3 low = box.TransformPoint({box.rect().min(), 0});
    const Vector3 high = box.TransformPoint({box.rect().max(), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// How far apart two rectangles are; below 0 when they overlap.
float Gap(const Rect& a, const Rect& b) {
    // On each axis one of the two differences is the gap and the other is negative. With a from 0
    // to 10 and b from 15 to 25, across is the larger of 5 and -25.
    const float across = std::max(b.x - a.max().x, a.x - b.max().x);
    const float along = std::max(b.y - a.max().y, a.y - b.max().y);
    // Takes the larger of the two axes, not the diagonal: rectangles 3 apart across and 4 apart
    // along are 4 apart. It is negative only when they overlap on both axes.
    return std::max(across, along);
}

/// The same menu drawn for real on a phone-shaped screen; each page and popup is captured.
TEST_F(MenuTabsTest, TheAvailabilityArrowStaysHiddenThroughARunAndThePurchasesAfterIt) {
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Arrow", "components": {"RectTransform": {}, "CanvasGroup": {},
                   "UpgradeTreeAvailableArrow": {}}}])",
              "Arrow");
    RunFrames(1);
    const Ref<CanvasGroup> arrow = Find<CanvasGroup>("Arrow");
    EXPECT_FALSE(arrow->interactable);
    EXPECT_EQ(arrow->alpha, 0);
    Engine::SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>().SetState(Kelmaro::GameState::Gameplay);
    RunFrames(3);
    // With 500 coins a stat level at 50 is well within reach, and still the arrow must not appear.
    SetResource(ResourceType::SoftCurrency, 500);
    RunFrames(2);
    EXPECT_FALSE(arrow->interactable);
    EXPECT_EQ(arrow->alpha, 0);
}

struct MenuShape {
    int width;
    int height;
};

// Runs MenuTabsTest's set-up and helpers on a host that draws, once for each shape.
class MenuTabsPictureTest : public PictureTest<MenuTabsTest>, public testing::WithParamInterface<MenuShape> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {GetParam().width, GetParam().height, 400}; }

    // Goes through the console's own commands, so a command that is unknown or fails shows up
    // here. The assertion leaves only this function; the calling test goes on.
    static void Command(std::string_view line) { ASSERT_TRUE(Engine::Commands().Execute(line)) << line; }

    /// Every text in sight is whole, large enough and clear of the raised tab, and every button in reach is large
    /// enough to hit.
    void CheckAndSave(std::string_view name) {
        // Gives motion and refreshes time to settle before the picture is taken and the layout is
        // judged.
        RunFrames(30);
        SCOPED_TRACE(name);
        Capture(fmt::format("Menu-{}-{}x{}", name, GetParam().width, GetParam().height));
        std::optional<Rect> raisedTab;
        // Screen pixels in a design pixel: the gap is judged in design pixels, whatever the window's size.
        float scale = 1;
        for (const char* tab : {"Shop", "Play", "Upgrades"}) {
            // Each tab has a Selected part, and the active one marks the chosen tab. Its rectangle
            // and its canvas's scale are kept for the distance check.
            const Ref<GameObject> selected = Find(fmt::format("Main Menu/Tab Bar/{}/Selected", tab));
            if (selected->activeInHierarchy()) {
                raisedTab = OnCanvas(*selected->transform().As<RectTransform>());
                scale = selected->GetComponentInParent<Canvas>()->scaleFactor();
            }
        }
        // Also guards the dereference of raisedTab in the loop below.
        ASSERT_TRUE(raisedTab) << "one tab is always the chosen one";
        const Ref<Transform> tabBar = Find("Main Menu/Tab Bar")->transform();
        for (const Ref<Text>& label : Find("Main Menu")->GetComponentsInChildren<Text>()) {
            // A text that is empty or has no size yet draws nothing, so it has nothing to be
            // judged by.
            if (label->text().empty() || label->layout().fontSize() <= 0) {
                continue;
            }
            EXPECT_FALSE(label->layout().overflows()) << label->gameObject()->name() << ": " << label->text();
            // This is the size that the layout settled on, so a text that was shrunk too far to
            // fit its box fails here even though it does not overflow.
            EXPECT_GE(label->layout().fontSize(), 34) << label->gameObject()->name();
            // The tab bar's own captions are left out, because they belong on or beside the raised
            // tab.
            if (Engine::Ui::IsShown(*label->gameObject()) && !label->transform()->IsChildOf(tabBar)) {
                // The gap is measured after scaling, so it is divided back: at a scale of 0.5, 12
                // pixels on the screen count as 24 and just pass.
                EXPECT_GE(Gap(InkOf(*label), *raisedTab) / scale, 24.0f)
                    << label->gameObject()->name() << " crowds the raised tab";
            }
        }
        for (const Ref<Button>& button : Find("Main Menu")->GetComponentsInChildren<Button>()) {
            if (button->IsReachable()) {
                // Sizes are in the element's own units here, so the limit of 120 is the same for
                // every shape.
                const Rect rect = button->transform().As<RectTransform>()->rect();
                EXPECT_GE(std::min(rect.width, rect.height), 120.0f) << button->gameObject()->name();
            }
        }
    }
    // When the last tap raises a popup, it stays open. The caller has to close it before buying
    // again, because it covers the cards.
    void BuyStat(std::string_view stat, int times) {
        for (int tap = 0; tap < times; ++tap) {
            TapTree(fmt::format("Stats/{}", stat));
        }
    }
};

TEST_P(MenuTabsPictureTest, EveryPageAndPopupShowsWhole) {
    Command("AddCoins 460");
    Command("AddKeys 1");
    RunFrames(2);
    CheckAndSave("Play");
    // Both toggles are switched off for one picture and then on again, so that the later pages are
    // drawn with the usual settings.
    TapOn("Main Menu/Sound Toggle");
    TapOn("Main Menu/Haptic Toggle");
    CheckAndSave("PlayTogglesOff");
    TapOn("Main Menu/Sound Toggle");
    TapOn("Main Menu/Haptic Toggle");
    TapOn("Main Menu/Settings Button");
    CheckAndSave("Settings");
    TapOn("Main Menu/Settings/Panel/Close Button");

    TapOn("Main Menu/Tab Bar/Shop");
    CheckAndSave("Shop");
    Command("ChangeSkin Frost");
    // Together with the one key from the start this makes three, which is what the chest asks for.
    Command("AddKeys 2");
    // The chest's footer reads the keys each time the shop opens.
    TapOn("Main Menu/Tab Bar/Play");
    TapOn("Main Menu/Tab Bar/Shop");
    CheckAndSave("ShopFrostAndChest");

    TapOn("Main Menu/Tab Bar/Upgrades");
    CheckAndSave("Upgrades");
    Tap(Playtest::ScreenCentreOf(*Find(fmt::format("{}/Perks/Icons", Tree))->transform()->GetChild(0)->gameObject()));
    CheckAndSave("PerkDetails");
    TapTree("Perks/Title");
    // Three levels raise the reward popup. It is captured twice, before and after its close button
    // wakes.
    BuyStat("Attack", 3);
    CheckAndSave("Reward");
    RunFor(2.1);
    CheckAndSave("RewardReady");
    TapTree("Reward Popup/Panel/Close Button");
    BuyStat("Defence", 3);
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    // Attack and Defence are full by now and Health is still for sale, so one picture shows both
    // kinds of card.
    CheckAndSave("UpgradesMaxed");
    // Below the price of 50, so the card that is left shows its unaffordable look.
    SetResource(ResourceType::SoftCurrency, 40);
    CheckAndSave("UpgradesMaxedAndTooDear");
    TapOn("Main Menu/Tab Bar/Play");
    CheckAndSave("PlayNoMarks");
    // Just above the price of a stat level, enough for the stat mark on the Upgrades tab.
    SetResource(ResourceType::SoftCurrency, 60);
    CheckAndSave("PlayStatMarkOnly");

    // Restores enough for the three Health levels, 150 in all, which complete the character level.
    SetResource(ResourceType::SoftCurrency, 460);
    TapOn("Main Menu/Tab Bar/Upgrades");
    BuyStat("Health", 3);
    CheckAndSave("LevelUp");
    RunFor(2.1);
    CheckAndSave("LevelUpReady");
    TapTree("Level Up Popup/Panel/Close Button");

    SetResource(ResourceType::SoftCurrency, 9000);
    // Six taps on each button have to be enough to reach the last level; the two checks for MAX
    // confirm it before the picture is taken.
    for (int tap = 0; tap < 6; ++tap) {
        TapTree("Max Health/Buy");
        TapTree("Damage/Buy");
    }
    EXPECT_EQ(TextOf("Max Health/Buy/Price"), "MAX");
    EXPECT_EQ(TextOf("Damage/Buy/Price"), "MAX");
    CheckAndSave("SimpleUpgradesMaxed");
}

// A tall phone and a landscape desktop window besides the design shape.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuTabsPictureTest,
                         testing::Values(MenuShape{1080, 1920}, MenuShape{1080, 2340}, MenuShape{1280, 720}),
                         [](const testing::TestParamInfo<MenuShape>& shape) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each one unique, hence a form such as 1080x2340.
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
