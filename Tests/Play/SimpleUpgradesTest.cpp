/*
 * Plays through the upgrades tab of the shipped menu: it sets a coin balance, taps the real
 * buttons, and compares the stored levels and coins with the figures, colours and marks on screen.
 * Taps and balance changes write to the meta context, and the views follow within the frames that
 * are run afterwards, so each check comes after such frames. A second fixture reuses the first to
 * draw the tab and check that its texts fit and its buttons are large enough.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using namespace Engine;
using Kelmaro::GameState;
using Kelmaro::ResourceType;

namespace {

constexpr std::string_view UpgradesWindow = "Main Menu/Upgrades Tab";
constexpr std::string_view UpgradesTab = "Main Menu/Tab Bar/Upgrades";

/// The shipped main menu with its upgrades tab, on a first start: no flat level bought, no perk earned. The
/// shipped tables: health +10, +20, +35, +50 for 100, 250, 500, 1000 coins; damage +1, +2, +4 for 120, 300, 600;
/// the hero's base health 100 and damage 10.
class SimpleUpgradesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        SetCoins(260);
        RunFrames(1);
    }

    // Works on a copy of the stored amounts, so the other resources keep their values, and then
    // replaces the component as a whole.
    static void SetCoins(int coins) {
        std::map<ResourceType, int> values = meta().storedResources().values;
        values[ResourceType::SoftCurrency] = coins;
        meta().ReplaceStoredResources(std::move(values));
    }
    // Throws if the balance has no entry for the currency; SetUp creates one through SetCoins.
    static int Coins() { return meta().storedResources().values.at(ResourceType::SoftCurrency); }

    // Aims at the middle of the rectangle, wherever its pivot lies, by turning the local centre
    // into a position for the tap. The two frames let the tap take effect and the views catch up
    // before the caller reads them.
    void TapOn(std::string_view path) {
        const Ref<RectTransform> rect = Find(path)->transform().As<RectTransform>();
        Tap(Vector2{rect->TransformPoint({rect->rect().center(), 0})});
        RunFrames(2);
    }

    static std::string TextOf(std::string_view path) {
        return Find<Text>(fmt::format("{}/{}", UpgradesWindow, path))->text();
    }
    static Color ColorOf(std::string_view path) {
        return Find<Text>(fmt::format("{}/{}", UpgradesWindow, path))->color;
    }
    static bool IsOpen() { return Find<Kelmaro::Common::GUI::Window>(UpgradesWindow)->IsActive(); }
    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }
};

TEST_F(SimpleUpgradesTest, TheMenuSellsEachFlatUpgradeLevelByLevelUntilItsTableIsFull) {
    EXPECT_FALSE(IsOpen()) << "the menu opens on the play tab";
    EXPECT_TRUE(Find("Main Menu/Tab Bar/Upgrades/Mark")->activeSelf()) << "260 coins pay for a first level";
    TapOn(UpgradesTab);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(TextOf("Max Health/Value"), "100");
    EXPECT_EQ(TextOf("Damage/Value"), "10");
    EXPECT_EQ(TextOf("Max Health/Buy/Price"), "100");
    EXPECT_EQ(TextOf("Damage/Buy/Price"), "120");
    EXPECT_EQ(ColorOf("Max Health/Buy/Price"), Color(1, 1, 1, 1));

    TapOn(fmt::format("{}/Max Health/Buy", UpgradesWindow));
    // Levels are counted from 0, so 0 means that the first one is bought. A level's bonus replaces
    // the one before it instead of adding to it: level 0 shows 100 + 10 = 110 and level 1 shows
    // 100 + 20 = 120.
    EXPECT_EQ(meta().simpleUpgradeMaxHealth().level, 0);
    EXPECT_EQ(Coins(), 160);
    EXPECT_EQ(TextOf("Max Health/Value"), "110");
    EXPECT_EQ(TextOf("Max Health/Buy/Price"), "200");
    EXPECT_EQ(ColorOf("Max Health/Buy/Price"), Color(1, 0, 0, 1)) << "160 coins are short of 200";

    // The price of 200 is above the 160 coins left, so this tap must change neither the level nor
    // the balance.
    TapOn(fmt::format("{}/Max Health/Buy", UpgradesWindow));
    EXPECT_EQ(meta().simpleUpgradeMaxHealth().level, 0) << "a level the player cannot pay for is not sold";
    EXPECT_EQ(Coins(), 160);

    TapOn(fmt::format("{}/Damage/Buy", UpgradesWindow));
    EXPECT_EQ(meta().simpleUpgradeBaseDamage().level, 0);
    // 160 coins less the price of 120.
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(TextOf("Damage/Value"), "11");
    EXPECT_FALSE(Find("Main Menu/Tab Bar/Upgrades/Mark")->activeSelf()) << "40 coins pay for neither";

    SetCoins(4100);
    RunFrames(1);
    EXPECT_TRUE(Find("Main Menu/Tab Bar/Upgrades/Mark")->activeSelf());
    // Level 0 is already bought, so five taps buy levels 1 to 5 and the sixth finds the table
    // full. The coins must not be what stops it: the five prices come to 4000, and 100 coins are
    // left of 4100.
    for (int tap = 0; tap < 6; ++tap) {
        TapOn(fmt::format("{}/Max Health/Buy", UpgradesWindow));
    }
    EXPECT_EQ(meta().simpleUpgradeMaxHealth().level, 5) << "the table's six levels, and no seventh";
    EXPECT_EQ(Coins(), 4100 - 200 - 400 - 700 - 1100 - 1600);
    EXPECT_EQ(TextOf("Max Health/Value"), "200");
    EXPECT_EQ(TextOf("Max Health/Buy/Price"), "MAX");
    // With no price left to miss, the label is white even though few coins remain.
    EXPECT_EQ(ColorOf("Max Health/Buy/Price"), Color(1, 1, 1, 1));
    EXPECT_FALSE(Find<Image>(fmt::format("{}/Max Health/Buy/Coin", UpgradesWindow))->enabled());
    EXPECT_FALSE(Find<Button>(fmt::format("{}/Max Health/Buy", UpgradesWindow))->interactable);
    EXPECT_TRUE(Find<Button>(fmt::format("{}/Damage/Buy", UpgradesWindow))->interactable);

    // Health is sold out, so the mark now depends on the next damage level alone. Its price is
    // 250, and the two balances test both sides of that limit: 249 hides the mark and 250 shows
    // it.
    SetCoins(249);
    RunFrames(1);
    EXPECT_FALSE(Find("Main Menu/Tab Bar/Upgrades/Mark")->activeSelf()) << "only the damage table has a level left";
    SetCoins(250);
    RunFrames(1);
    EXPECT_TRUE(Find("Main Menu/Tab Bar/Upgrades/Mark")->activeSelf());

    TapOn("Main Menu/Tab Bar/Play");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(meta().simpleUpgradeBaseDamage().level, 0) << "leaving the tab buys nothing";
}

TEST_F(SimpleUpgradesTest, TheHealthFigureRegistersOnceHoweverOftenTheMenuComesBack) {
    const auto listeners = [] { return meta().GetGroup(MetaMatcher::AnySimpleUpgradeMaxHealthListener()).count(); };
    // Taken after the menu has started, so its own registration is already in the count. A view
    // that registered again on each return would raise it by one per visit, or by 3 over the loop.
    const size_t before = listeners();
    Kelmaro::GameStateService& states = SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>();
    for (int visit = 0; visit < 3; ++visit) {
        states.SetState(GameState::Gameplay);
        RunFrames(1);
        states.SetState(GameState::MainMenu);
        RunFrames(1);
    }
    EXPECT_EQ(listeners(), before);
    // Sets the level directly, without a purchase. Level 1 is the second level, so the figure must
    // read 100 + 20 = 120.
    meta().ReplaceSimpleUpgradeMaxHealth(1);
    RunFrames(1);
    EXPECT_EQ(TextOf("Max Health/Value"), "120") << "and it still follows the level: the second level's +20";
}

/// The same window drawn for real on a phone-shaped screen.
class SimpleUpgradesPictureTest : public PictureTest<SimpleUpgradesTest> {
protected:
    ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }
};

TEST_F(SimpleUpgradesPictureTest, TheTabShowsBothUpgradesWholeAndLargeEnoughToTap) {
    TapOn(UpgradesTab);
    RunFrames(2);
    Capture("Upgrades");
    for (const char* text : {"Max Health/Caption", "Max Health/Value", "Max Health/Buy/Price", "Damage/Caption",
                             "Damage/Value", "Damage/Buy/Price"}) {
        const Ref<Text> label = Find<Text>(fmt::format("{}/{}", UpgradesWindow, text));
        // Both checks are needed: text can fit because it was made small, and large text can run
        // out of its box.
        EXPECT_FALSE(label->layout().overflows()) << text;
        EXPECT_GE(label->layout().fontSize(), 34) << text;
    }
    for (const std::string& button : {fmt::format("{}/Max Health/Buy", UpgradesWindow),
                                      fmt::format("{}/Damage/Buy", UpgradesWindow), std::string(UpgradesTab)}) {
        const Rect rect = Find(button)->transform().As<RectTransform>()->rect();
        // The shorter side decides, so a button 600 wide and 100 high would fail.
        EXPECT_GE(std::min(rect.width, rect.height), 120.0f) << button;
    }
}

} // namespace
