#include "Tests/Play/GameTest.h"
#include "Tests/Play/PictureTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Publisher/Analytics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Views/ProgressionViews.h"
#include "_Game/Sources/Features/Progression/Views/UpgradeTreeViews.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <algorithm>

using namespace Engine;
using Kelmaro::ResourceType;
using Kelmaro::Common::GUI::Window;

namespace {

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
    static void SetResource(ResourceType type, int amount) {
        std::map<ResourceType, int> values = meta().storedResources().values;
        values[type] = amount;
        meta().ReplaceStoredResources(std::move(values));
    }
    static int Coins() { return meta().storedResources().values.at(ResourceType::SoftCurrency); }

    void TapOn(std::string_view path) {
        Tap(Playtest::ScreenCentreOf(*Find(path)));
        RunFrames(2);
    }
    void TapTree(std::string_view path) { TapOn(fmt::format("{}/{}", Tree, path)); }

    static std::string TextOf(std::string_view path) { return Find<Text>(fmt::format("{}/{}", Tree, path))->text(); }
    static bool IsOpen(std::string_view path) { return Find<Window>(path)->IsActive(); }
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
            if (child->gameObject()->activeSelf() && child->Find("Value")) {
                shown.push_back(child->Find("Value")->gameObject()->GetComponent<Text>()->text() + " at " +
                                child->Find("Unlock/Number")->gameObject()->GetComponent<Text>()->text());
            }
        }
        return shown;
    }
};

TEST_F(MenuTabsTest, EachTabShowsItsOwnPageAndThePlayTabKeepsTheStartButtonWithinReach) {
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

TEST_F(MenuTabsTest, AStatCardSellsOneLevelForItsPriceAndNothingToAPlayerWhoCannotPay) {
    SetResource(ResourceType::SoftCurrency, 120);
    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_EQ(TextOf("Stats/Attack/Level"), "Lvl. 0");
    EXPECT_EQ(TextOf("Stats/Attack/Value"), "+2") << "a third of level 0's attack of 6";
    EXPECT_EQ(TextOf("Stats/Attack/Price/Amount"), "50");
    EXPECT_EQ(Find<Image>(fmt::format("{}/Stats/Attack", Tree))->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(Find(fmt::format("{}/Stats/Attack/Can Afford", Tree))->activeSelf());
    EXPECT_TRUE(Find("Main Menu/Tab Bar/Upgrades/Stat Mark")->activeSelf())
        << "the tab shows that a level is affordable";
    Publisher::Analytics::ClearEvents();

    TapTree("Stats/Attack");
    EXPECT_EQ(progression().attackStatLevel, 1);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(TextOf("Stats/Attack/Level"), "Lvl. 1");
    EXPECT_EQ(TextOf("Stats/Attack/Value"), "+4");
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "1");
    EXPECT_FLOAT_EQ(Find<Slider>(fmt::format("{}/Progress/Level Bar", Tree))->value(), 1.0f / 9.0f);
    ASSERT_EQ(Publisher::Analytics::events().size(), 1u);
    const Publisher::Analytics::Event& event = Publisher::Analytics::events().front();
    EXPECT_EQ(event.name, "feature_unlocked");
    const Publisher::Values expected{{"featureName", std::string("Player Attack upgraded to level 1")},
                                     {"featureType", std::string("Attack")},
                                     {"StatName", std::string("Attack")},
                                     {"StatLevel", 1},
                                     {"CurrentStatValue: +", std::string("2")}};
    EXPECT_EQ(event.parameters, expected);

    SetResource(ResourceType::SoftCurrency, 30);
    RunFrames(1);
    const Ref<Kelmaro::StatButtonWidget> defence =
        Find<Kelmaro::StatButtonWidget>(fmt::format("{}/Stats/Defence", Tree));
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
    SetResource(ResourceType::SoftCurrency, 10000);
    TapOn("Main Menu/Tab Bar/Upgrades");
    ASSERT_EQ(std::ssize(Find(fmt::format("{}/Perks/Icons", Tree))->children()), 3) << "two icons and a connector";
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
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Reward Popup"));

    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Defence");
    }
    ASSERT_TRUE(IsShown("Reward Popup"));
    EXPECT_EQ(TextOf("Reward Popup/Panel/Ribbon/Title"), "Bonus to Attack!");
    EXPECT_EQ(Find<Image>(fmt::format("{}/Reward Popup/Panel/Reward/Ring/Icon", Tree))->sprite,
              progressionConfig().statsOnCharacterLevel[0].perk2->typeConfig->iconUnlocked);
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");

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
    EXPECT_EQ(progression().characterLevel, 1);
    EXPECT_FALSE(IsShown("Reward Popup")) << "the level-up grants no perk";
    ASSERT_TRUE(IsShown("Level Up Popup"));
    EXPECT_EQ(TextOf("Level Up Popup/Panel/Level Circle/Level"), "2") << "levels are counted from one for the player";
    EXPECT_EQ(TextOf("Stats/Health/Level"), "Lvl. 0");
    EXPECT_EQ(TextOf("Stats/Health/Price/Amount"), "100");
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "9");
    RunFor(2.1);
    TapTree("Level Up Popup/Panel/Close Button");
    EXPECT_FALSE(IsShown("Level Up Popup"));

    EXPECT_THAT(ShownPerks(), testing::ElementsAre("+20% at 12", "+1 at 15"))
        << "the next level's gold and reroll perks";
    // The icons came again from the pool; they still answer a tap.
    Tap(Playtest::ScreenCentreOf(*Find(fmt::format("{}/Perks/Icons", Tree))->transform()->GetChild(0)->gameObject()));
    RunFrames(2);
    ASSERT_TRUE(IsShown("Perk Details"));
    EXPECT_EQ(TextOf("Perk Details/Name"), "Greed");
}

TEST_F(MenuTabsTest, BeyondTheLastLevelOfTheTableThePageShowsItsLastPerksAtSumsThatKeepRising) {
    // Level 5 of a four-level table with three levels per stat: 45 stat levels bought so far, two levels past the
    // last entry, whose perks therefore come at 45 + 3 and 45 + 6.
    Kelmaro::Common::IStorageService& storage =
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IStorageService>();
    storage.SetInt("kel.characterLevel", 5);
    storage.Save();
    Reboot();
    ASSERT_TRUE(RunUntilBooted());
    ASSERT_TRUE(RunUntilLoadingScreenGone());
    ASSERT_EQ(progression().characterLevel, 5);

    TapOn("Main Menu/Tab Bar/Upgrades");
    EXPECT_THAT(ShownPerks(), testing::ElementsAre("+15% at 48", "+30% at 51"));
    EXPECT_EQ(TextOf("Progress/Total/Amount"), "45");
    EXPECT_EQ(TextOf("Stats/Attack/Price/Amount"), "300") << "50 coins times level 5 plus one";
}

TEST_F(MenuTabsTest, APerkIconOpensItsDetailsAndASecondTapOrAPressElsewhereClosesThem) {
    TapOn("Main Menu/Tab Bar/Upgrades");
    const std::vector<Ref<Transform>> row = Find(fmt::format("{}/Perks/Icons", Tree))->transform()->children();
    ASSERT_EQ(row.size(), 3u);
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
    TapTree("Progress");
    EXPECT_FALSE(IsShown("Perk Details")) << "a press on the page closes them";

    // The tree lists five perks; an index past its end opens the details all the same.
    const Ref<Kelmaro::PerkIcon> icon = row[0]->gameObject()->GetComponent<Kelmaro::PerkIcon>();
    Find<Kelmaro::PerkDetailsPopup>(fmt::format("{}/Perk Details", Tree))->Open(40, {540, 960}, icon->perk());
    EXPECT_TRUE(IsShown("Perk Details"));
    TapTree("Perk Details");
    EXPECT_FALSE(IsShown("Perk Details")) << "a tap on the details closes them";

    // A press on a stat card is the card's own, so only the news of a perk or a level closes the details there.
    SetResource(ResourceType::SoftCurrency, 10000);
    const auto buyWithDetailsOpen = [&](const Ref<Transform>& icon, std::string_view stat, int taps) {
        for (int tap = 1; tap < taps; ++tap) {
            TapTree(fmt::format("Stats/{}", stat));
        }
        tapIcon(icon);
        ASSERT_TRUE(IsShown("Perk Details"));
        const Vector2 card = Playtest::ScreenCentreOf(*Find(fmt::format("{}/Stats/{}", Tree, stat)));
        ASSERT_EQ(Ui::PressTargetAt(card), Find(fmt::format("{}/Stats/{}", Tree, stat))) << "the details leave it bare";
        Tap(card);
        RunFrames(2);
    };
    buyWithDetailsOpen(row[0], "Health", 3);
    EXPECT_TRUE(IsShown("Reward Popup"));
    EXPECT_FALSE(IsShown("Perk Details")) << "a granted perk closes them";
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    TapTree("Stats/Defence");
    TapTree("Stats/Defence");
    TapTree("Stats/Defence");
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    buyWithDetailsOpen(row[2], "Attack", 3);
    EXPECT_TRUE(IsShown("Level Up Popup"));
    EXPECT_FALSE(IsShown("Perk Details")) << "a new level closes them";
}

TEST_F(MenuTabsTest, TheSettingsButtonOpensTheVolumeSlidersAndTheirCloseButtonHidesThem) {
    EXPECT_FALSE(IsOpen("Main Menu/Settings"));
    TapOn("Main Menu/Settings Button");
    ASSERT_TRUE(IsOpen("Main Menu/Settings"));
    EXPECT_TRUE(Find<Slider>("Main Menu/Settings/Panel/Music/Volume")->IsReachable());
    EXPECT_TRUE(Find<Slider>("Main Menu/Settings/Panel/Sound/Volume")->IsReachable());
    TapOn("Main Menu/Settings/Panel/Close Button");
    EXPECT_FALSE(IsOpen("Main Menu/Settings"));
}

TEST_F(MenuTabsTest, TheShopPreviewsTheWornSkinAndOffersTheChestOnlyWithThreeKeys) {
    SetResource(ResourceType::Key, 2);
    TapOn("Main Menu/Tab Bar/Shop");
    const Ref<GameObject> pivot = Find("Main Menu/Shop Tab/Stage/Pivot");
    ASSERT_TRUE(pivot->activeSelf());
    ASSERT_EQ(pivot->transform()->childCount(), 1);
    EXPECT_EQ(pivot->transform()->GetChild(0)->gameObject()->name(), "GreenPreview") << "no skin worn: the default";
    EXPECT_TRUE(Find("Main Menu/Shop Tab/Chest/No Keys")->activeSelf());
    EXPECT_FALSE(Find("Main Menu/Shop Tab/Chest/Chest Room")->activeSelf());

    Engine::SceneContainer::Of("Core").Resolve<Kelmaro::SkinService>().ChangeSkin("Frost");
    SetResource(ResourceType::Key, 3);
    RunFrames(2);
    ASSERT_EQ(pivot->transform()->childCount(), 1) << "the old look went back to its pool";
    EXPECT_EQ(pivot->transform()->GetChild(0)->gameObject()->name(), "FrostPreview");

    TapOn("Main Menu/Tab Bar/Play");
    EXPECT_FALSE(pivot->activeSelf());
    TapOn("Main Menu/Tab Bar/Shop");
    EXPECT_FALSE(Find("Main Menu/Shop Tab/Chest/No Keys")->activeSelf());
    EXPECT_TRUE(Find("Main Menu/Shop Tab/Chest/Chest Room")->activeSelf());
}

/// The same menu drawn for real on a phone-shaped screen; each page and popup is captured.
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
    for (const auto& entry : core.Resolve<Kelmaro::CharacterProgressionConfig>().statsOnCharacterLevel) {
        granted.push_back(entry.perk1);
        granted.push_back(entry.perk2);
    }
    const auto next = std::ranges::find_if(granted, [&](const Ref<Kelmaro::UpgradeLevel>& perk) {
        return perk && perk->typeConfig &&
               perks.GetLevelOfUpgrade(*perk) == perks.GetCurrentUpgradeLevel(perk->typeConfig->type) + 1;
    });
    ASSERT_NE(next, granted.end()) << "a new player has a perk to come";
    const Ref<Kelmaro::UpgradeLevel> perk = *next;
    perk->price = 40;
    const Kelmaro::BoostType kind = perk->typeConfig->type;
    const int before = perks.GetCurrentUpgradeLevel(kind);
    const Ref<Kelmaro::PlayerUpgradeTreeBuyButton> buy = Find<Kelmaro::PlayerUpgradeTreeBuyButton>("Buy Perk");

    SetResource(ResourceType::SoftCurrency, perk->price - 1);
    buy->UpdateState(perk);
    EXPECT_EQ(buy->CheckAvailability(), 3);
    buy->OnClick();
    EXPECT_EQ(perks.GetCurrentUpgradeLevel(kind), before);
    EXPECT_EQ(Coins(), perk->price - 1);

    SetResource(ResourceType::SoftCurrency, perk->price + 5);
    buy->UpdateState(perk);
    EXPECT_EQ(buy->CheckAvailability(), 4);
    EXPECT_TRUE(Find<Button>("Buy Perk")->interactable);
    buy->OnClick();
    EXPECT_EQ(perks.GetCurrentUpgradeLevel(kind), before + 1);
    EXPECT_EQ(Coins(), 5);
    buy->OnClick();
    EXPECT_EQ(buy->CheckAvailability(), 0) << "owned";
    EXPECT_EQ(Coins(), 5) << "a second click buys nothing";
}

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
    SetResource(ResourceType::SoftCurrency, 500);
    RunFrames(2);
    EXPECT_FALSE(arrow->interactable);
    EXPECT_EQ(arrow->alpha, 0);
}

class MenuTabsPictureTest : public PictureTest<MenuTabsTest> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    /// Every text in sight is whole and large enough, and every button in reach is large enough to hit.
    void CheckAndSave(std::string_view name) {
        RunFrames(30);
        SCOPED_TRACE(name);
        Capture(fmt::format("Menu-{}", name));
        for (const Ref<Text>& label : Find("Main Menu")->GetComponentsInChildren<Text>()) {
            if (label->text().empty() || label->layout().fontSize() <= 0) {
                continue;
            }
            EXPECT_FALSE(label->layout().overflows()) << label->gameObject()->name() << ": " << label->text();
            EXPECT_GE(label->layout().fontSize(), 34) << label->gameObject()->name();
        }
        for (const Ref<Button>& button : Find("Main Menu")->GetComponentsInChildren<Button>()) {
            if (button->IsReachable()) {
                const Rect rect = button->transform().As<RectTransform>()->rect();
                EXPECT_GE(std::min(rect.width, rect.height), 120.0f) << button->gameObject()->name();
            }
        }
    }
};

TEST_F(MenuTabsPictureTest, EveryPageAndPopupShowsWhole) {
    SetResource(ResourceType::SoftCurrency, 460);
    SetResource(ResourceType::Key, 1);
    RunFrames(2);
    CheckAndSave("Play");
    TapOn("Main Menu/Settings Button");
    CheckAndSave("Settings");
    TapOn("Main Menu/Settings/Panel/Close Button");
    TapOn("Main Menu/Tab Bar/Shop");
    CheckAndSave("Shop");
    TapOn("Main Menu/Tab Bar/Upgrades");
    CheckAndSave("Upgrades");
    Tap(Playtest::ScreenCentreOf(*Find(fmt::format("{}/Perks/Icons", Tree))->transform()->GetChild(0)->gameObject()));
    CheckAndSave("PerkDetails");
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Attack");
    }
    CheckAndSave("Reward");
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Defence");
    }
    RunFor(2.1);
    TapTree("Reward Popup/Panel/Close Button");
    CheckAndSave("UpgradesMaxed");
    SetResource(ResourceType::SoftCurrency, 460);
    for (int tap = 0; tap < 3; ++tap) {
        TapTree("Stats/Health");
    }
    CheckAndSave("LevelUp");
}

} // namespace
