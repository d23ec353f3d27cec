/*
 * Runs the game's console commands, by typed keys or by direct calls, and compares their effect in
 * three places: the menu's labels and objects, the stored values, and the services and contexts of
 * the running game. The fixture prepares content with a cheaper configuration variant, boots the
 * game and keeps pointers to the console and the skin service. Commands that start the game again
 * go through a helper that waits for the new boot and then attaches anew, because services
 * resolved before it belong to the previous start. After a restart, stored values show what lasts,
 * while labels and contexts show what the new start made of them.
 */
#include "Tests/Play/BootedGameTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Console/DebugConsole.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Storage/SettingsStore.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTriggers.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_KelmaroCommon/Scripts/Configuration/ABTestConfigMap.h"
#include "_KelmaroCommon/Scripts/Configuration/GameConfiguration.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>

using namespace Engine;
using Kelmaro::TutorialBrain;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr std::string_view CoinsLabel = "Main Menu/Coins/Amount";
constexpr std::string_view GemsLabel = "Main Menu/Gems/Amount";
constexpr std::string_view ChapterLabel = "Main Menu/Chapter Label";
constexpr std::string_view AttackPrice = "Main Menu/Upgrades Tab/Stats/Attack/Price/Amount";

/// The shipped game, booted on an empty data folder, worked through the debug console as a tester does it: the
/// backquote key opens the console, a line is typed and Enter runs it. The content is the shipped one plus a variant
/// of the configuration, "Bargain", whose stat levels cost 20 coins where the shipped ones cost 50.
class ConsoleCommandsTest : public BootedGameTest {
protected:
    // The content is complete before the base SetUp boots the game, so the first start already
    // knows the variant. The variant file is the shipped progression with one number replaced, so
    // its other values follow the shipped ones.
    void SetUp() override {
        UseCopyOfShippedContent();
        std::stringstream progression;
        progression << std::ifstream(content.path() / "Config/CharacterProgressionConfig.json").rdbuf();
        const std::regex price(R"("basicStatLevelPrice": \d+)");
        // Without a match regex_replace would return the text unchanged, and the variant would
        // silently equal the default.
        ASSERT_TRUE(std::regex_search(progression.str(), price));
        WriteContent("Config/Variants/CheapProgression.json",
                     std::regex_replace(progression.str(), price, R"("basicStatLevelPrice": 20)"));
        WriteContent("Config/Variants/Bargain.json",
                     R"({"type": "ConfigVariant", "overrides": ["Config/Variants/CheapProgression.json"]})");
        // This map takes the place of the shipped one, so "Bargain" is the one variant on offer
        // and completing a group name has a single candidate.
        WriteContent("Config/ConfigMap.json", R"({"type": "ABTestConfigMap",
            "defaultConfig": "Config/DefaultConfiguration.json", "variants": ["Config/Variants/Bargain.json"]})");
        BootedGameTest::SetUp();
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        console = &DebugConsole::Install();
    }

    // The skin service is resolved here rather than in SetUp so that it is fetched again whenever
    // Rebooted attaches to a new start.
    void Attach() override {
        BootedGameTest::Attach();
        skins = &core().Resolve<Kelmaro::SkinService>();
    }

    // Steps run after Enter, so a test can read labels and stored values on the next line.
    void Enter(const std::string& line) {
        TypeText(line);
        PressKey(Key::Enter);
        RunSteps();
    }
    /// Whether the console shows a line holding the text.
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(console->lines(), [text](const DebugConsole::Line& line) {
            return line.text.find(text) != std::string::npos;
        });
    }

    /// Runs a command as the console does and lets the game answer it.
    bool Run(const std::string& line) {
        const bool ran = Commands().Execute(line);
        RunSteps();
        return ran;
    }

    /// Runs the command, which starts the game again, until the new start is announced; then takes its services.
    [[nodiscard]] bool Rebooted(const std::function<void()>& command) {
        // Read before the command runs, so a boot that happens during the command itself is
        // counted as well. If no boot follows, the helper returns false and leaves the old
        // services attached. It does not wait for the loading screen; a test that needs the menu
        // uncovered does that itself.
        const int before = bootsDone;
        command();
        if (!RunUntil([&] { return bootsDone > before; })) {
            return false;
        }
        Attach();
        RunSteps();
        return true;
    }

    // The path must name an existing object, since the result of Find is used unchecked. The two
    // frames let the menu react before anything is read.
    void TapOn(std::string_view path) {
        Tap(Playtest::ScreenCentreOf(*Find(path)));
        RunFrames(2);
    }

    static std::string TextOf(std::string_view path) { return Find<Text>(path)->text(); }
    // Counts the lit slots, numbered 0 to 2, without checking which ones they are. Amounts above
    // three cannot be told apart this way.
    static int LitKeySlots() {
        int lit = 0;
        for (int slot = 0; slot < 3; ++slot) {
            lit += Find(fmt::format("Main Menu/Keys/Slot {}/On", slot))->activeSelf() ? 1 : 0;
        }
        return lit;
    }
    /// The look that the shop's stage shows, opened by its tab.
    std::string PreviewedLook() {
        TapOn("Main Menu/Tab Bar/Shop");
        const Ref<Transform> pivot = Find("Main Menu/Shop Tab/Stage/Pivot")->transform();
        std::string look = pivot->childCount() == 1 ? pivot->GetChild(0)->gameObject()->name() : "";
        TapOn("Main Menu/Tab Bar/Play");
        return look;
    }
    // An empty name means that no skin is set, which is also the state expected after a reset.
    std::string Worn() const { return meta().hasCurrentSkin() ? meta().currentSkin().value->name() : ""; }
    // A missing key and a stored false both read as false here. Tests that must show that nothing
    // was written ask HasKey instead.
    bool IsUnlocked(const std::string& skin) const { return storage->GetBool("kel.unlockedSkin" + skin, false); }

    static GameContext& game() { return Contexts::sharedInstance().game(); }
    bool IsFinished(std::string_view tutorial) const {
        return storage->GetBool(TutorialBrain::StorageKey(tutorial), false);
    }
    // Inactive objects are searched too, so a tutorial that is not running is still found. Null
    // means no brain with that key is loaded, which LoadShippedTutorials uses to decide what to
    // add.
    static Ref<TutorialBrain> BrainOf(std::string_view key) {
        for (const Ref<TutorialBrain>& brain : FindObjectsOfType<TutorialBrain>(Search::IncludeInactive)) {
            if (brain->uniqueKey == key) {
                return brain;
            }
        }
        return nullptr;
    }
    /// The shipped tutorials, in the loaded scenes where the game places them, or else in a scene of their own beside
    /// the menu.
    void LoadShippedTutorials() {
        std::vector<std::string> missing;
        for (const auto& [key, path] : {std::pair("first_level", "Templates/Tutorial/LevelTutorial.json"),
                                        std::pair("first_upgrade", "Templates/Tutorial/MenuTutorial.json")}) {
            if (!BrainOf(key)) {
                // Doubled braces are fmt's escape for single ones: the entry becomes {"template":
                // "Templates/Tutorial/MenuTutorial.json"} for the second pair.
                missing.push_back(fmt::format(R"({{"template": "{}"}})", path));
            }
        }
        if (!missing.empty()) {
            // The container comes first in the scene and names "Core" as its parent, so the added
            // tutorials can reach the services of the running game.
            LoadScene(fmt::format(R"([{{"name": "Container", "components": {{"SceneContainer":
                                      {{"parentScene": "Core"}}}}}}, {}])",
                                  fmt::join(missing, ", ")),
                      "Tutorials");
            RunFrames();
        }
    }

    // Set once in SetUp and kept through restarts, since the console outlives them; the skin
    // service below does not and is refreshed in Attach.
    DebugConsole* console = nullptr;
    Kelmaro::SkinService* skins = nullptr;
};

TEST_F(ConsoleCommandsTest, TheBackquoteKeyOpensTheConsoleOverTheMenuAndTypedCommandsChangeTheGame) {
    EXPECT_THAT(Commands().names(), testing::IsSupersetOf({"PickABTestGroup", "ShowABTestGroup", "ClearABTestGroup",
                                                           "RestartGame", "ResetGame", "AddCoins", "AddGems", "AddKeys",
                                                           "UnlockAllSkins", "ChangeSkin", "UnlocSkin", "RunTutorial",
                                                           "ListTutorials", "ResetTutorial", "FinishTutorial"}));
    EXPECT_FALSE(console->isOpen());
    PressConsoleKey();
    ASSERT_TRUE(console->isOpen());

    Enter("AddCoins 25");
    EXPECT_EQ(TextOf(CoinsLabel), "25");
    Enter("AddCoins plenty");
    EXPECT_TRUE(Shows("\"plenty\" is not a valid amount"));
    EXPECT_EQ(TextOf(CoinsLabel), "25") << "a bad argument changes nothing";

    // Each completion ends with a space, so "Fr" can be typed straight after the first Tab and
    // lands as the argument.
    TypeText("UnlocS");
    PressKey(Key::Tab);
    TypeText("Fr");
    PressKey(Key::Tab);
    EXPECT_EQ(console->typedLine(), "UnlocSkin Frost ") << "Tab finishes the command and the skin's name";
    PressKey(Key::Enter);
    EXPECT_EQ(Worn(), "Frost");

    PressConsoleKey();
    EXPECT_FALSE(console->isOpen());
    EXPECT_EQ(PreviewedLook(), "FrostPreview") << "with the console closed the menu answers taps again";
}

TEST_F(ConsoleCommandsTest, TheResourceCommandsChangeTheAmountsTheMenuShowsAndTheAmountsLast) {
    struct Row {
        std::string line;
        bool runs;
        int coins;
        int gems;
        int keys;
    };
    // The rows build on each other: 40 coins and then -15 leave 25, and a refused row repeats the
    // amounts of the row before it. Keys stay at two or fewer, within what the three slots can
    // show.
    const Row rows[] = {
        {"AddCoins 40", true, 40, 0, 0},  {"AddGems 3", true, 40, 3, 0},     {"AddKeys 2", true, 40, 3, 2},
        {"AddKeys -1", true, 40, 3, 1},   {"AddCoins -15", true, 25, 3, 1},  {"AddGems three", false, 25, 3, 1},
        {"AddKeys 1.5", false, 25, 3, 1}, {"AddCoins 1 2", false, 25, 3, 1}, {"AddGems", false, 25, 3, 1},
    };
    EXPECT_EQ(TextOf(CoinsLabel), "0");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Emptied for each row, so the expected hint must come from this command and not from an
        // earlier mistake.
        logged.clear();
        EXPECT_EQ(Run(row.line), row.runs);
        if (!row.runs) {
            // The hint is matched by the command's name alone: "AddCoins 1 2" is cut at its first
            // space to "AddCoins". "AddGems" has no space, so find gives npos and substr keeps the
            // whole line.
            EXPECT_THAT(logged, Contains(HasSubstr("Expected: " + row.line.substr(0, row.line.find(' ')))))
                << "a mistake says what was expected";
        }
        EXPECT_EQ(TextOf(CoinsLabel), std::to_string(row.coins));
        EXPECT_EQ(TextOf(GemsLabel), std::to_string(row.gems));
        EXPECT_EQ(LitKeySlots(), row.keys);
    }

    // After the restart the labels can only show what was stored, so this checks that the amounts
    // were saved.
    Restart();
    RunSteps();
    EXPECT_EQ(TextOf(CoinsLabel), "25");
    EXPECT_EQ(TextOf(GemsLabel), "3");
    EXPECT_EQ(LitKeySlots(), 1);
}

TEST_F(ConsoleCommandsTest, AmountsStopAtTheLargestAndSmallestWholeNumberRatherThanWrapRound) {
    // From zero, the first line reaches the largest int exactly and the second would pass it. The
    // gems reach the smallest int in one step, and the further -1 must leave them there. Each
    // command still counts as run.
    for (const std::string line : {"AddCoins 2147483647", "AddCoins 2147483647", "AddGems -2147483648", "AddGems -1"}) {
        ASSERT_TRUE(Run(line)) << line;
    }
    const auto& resources = core().Resolve<Kelmaro::ResourceService>();
    EXPECT_EQ(resources.GetAmount(Kelmaro::ResourceType::SoftCurrency), std::numeric_limits<int>::max());
    EXPECT_EQ(resources.GetAmount(Kelmaro::ResourceType::HardCurrency), std::numeric_limits<int>::min());
}

TEST_F(ConsoleCommandsTest, TheSkinCommandsUnlockAndEquipWhatTheShopShowsAndRefuseANameNoSkinHas) {
    std::vector<std::string> names;
    // The names are kept in the order of the configuration, because the check after UnlockAllSkins
    // expects the last of them to be worn.
    for (const Ref<Kelmaro::Skin>& skin : skins->GetSkinsConfig().skins) {
        names.push_back(skin->name());
    }
    ASSERT_THAT(names, testing::IsSupersetOf({"Green", "Ember", "Frost"}));
    EXPECT_EQ(PreviewedLook(), "GreenPreview") << "before any command the default skin is shown";

    // One command does both: it unlocks the skin and puts it on, leaving the other skins locked.
    ASSERT_TRUE(Run("UnlocSkin Ember"));
    EXPECT_TRUE(IsUnlocked("Ember"));
    EXPECT_FALSE(IsUnlocked("Frost"));
    EXPECT_EQ(Worn(), "Ember");

    ASSERT_TRUE(Run("UnlockAllSkins"));
    for (const std::string& name : names) {
        EXPECT_TRUE(IsUnlocked(name)) << name;
    }
    EXPECT_EQ(Worn(), names.back()) << "each is put on in turn, so the last one stays on";

    ASSERT_TRUE(Run("ChangeSkin Frost"));
    EXPECT_EQ(Worn(), "Frost");
    EXPECT_EQ(PreviewedLook(), "FrostPreview");

    for (const char* line : {"ChangeSkin Nobody", "UnlocSkin Nobody"}) {
        SCOPED_TRACE(line);
        // The result is not checked; the refusal shows in the single logged error, in the skin
        // that stays on and in the key that is never stored.
        Run(line);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No skin is named \"Nobody\"")));
        EXPECT_EQ(Worn(), "Frost");
        EXPECT_FALSE(storage->HasKey("kel.unlockedSkinNobody"));
    }
}

TEST_F(ConsoleCommandsTest, TheTutorialCommandsListRunResetAndFinishTheShippedTutorials) {
    LoadShippedTutorials();
    const Ref<Kelmaro::LevelTutorialTrigger> level =
        BrainOf("first_level")->GetComponent<Kelmaro::LevelTutorialTrigger>();
    ASSERT_TRUE(level);
    logged.clear();
    ASSERT_TRUE(Run("ListTutorials"));
    // The expected line takes zone and level from the loaded trigger, so it stays right when the
    // shipped tutorial is moved to another level.
    EXPECT_THAT(logged, Contains(HasSubstr(fmt::format("Level Tutorial Key: 'first_level' zone: {}, level {}",
                                                       level->zoneNumber, level->levelNumber))));
    EXPECT_THAT(logged, Contains(HasSubstr("Tutorial Key: 'first_upgrade'")));

    for (const char* line : {"RunTutorial nobody", "ResetTutorial nobody"}) {
        SCOPED_TRACE(line);
        Run(line);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("'nobody'")));
        EXPECT_FALSE(game().hasCurrentTutorial()) << "nothing runs";
        EXPECT_FALSE(storage->HasKey(TutorialBrain::StorageKey("nobody"))) << "nothing is stored";
    }

    ASSERT_TRUE(Run("RunTutorial first_upgrade"));
    ASSERT_TRUE(game().hasCurrentTutorial());
    EXPECT_EQ(game().currentTutorial().value, BrainOf("first_upgrade"));
    EXPECT_TRUE(BrainOf("first_upgrade")->uiRoot->gameObject()->activeInHierarchy()) << "its pieces are on screen";

    // FinishTutorial starts the game again by itself, so it is wrapped in the reboot helper and no
    // RestartGame follows.
    ASSERT_TRUE(Rebooted([this] { EXPECT_TRUE(Run("FinishTutorial")); })) << "finishing starts the game again";
    EXPECT_TRUE(IsFinished("first_level"));
    EXPECT_TRUE(IsFinished("first_upgrade"));
    // Both stored indices count from zero: zone 1 with dungeon 0 is the start of the second zone.
    // Chapters count from one across zones, so with five dungeons in the first zone the label
    // would read "Chapter 6".
    EXPECT_EQ(storage->GetInt(Kelmaro::DungeonService::ZoneKey), 1);
    EXPECT_EQ(storage->GetInt(Kelmaro::DungeonService::DungeonKey), 0);
    const size_t firstZone = core().Resolve<Kelmaro::DungeonsFeatureConfig>().zones.front().dungeons.size();
    EXPECT_EQ(TextOf(ChapterLabel), fmt::format("Chapter {}", firstZone + 1))
        << "the game goes on from the start of the second zone";
    EXPECT_FALSE(game().hasCurrentTutorial()) << "no finished tutorial greets the player";

    // Called again because the restart may have taken away the scene that held the tutorials.
    LoadShippedTutorials();
    ASSERT_TRUE(Run("RunTutorial first_upgrade"));
    EXPECT_TRUE(game().hasCurrentTutorial()) << "the console runs a tutorial also when it is finished";
    // The reset must clear this tutorial's flag alone; the other one, finished by the same command
    // earlier, stays finished.
    ASSERT_TRUE(Run("ResetTutorial first_upgrade"));
    EXPECT_FALSE(IsFinished("first_upgrade"));
    EXPECT_TRUE(IsFinished("first_level"));
}

TEST_F(ConsoleCommandsTest, ResetGameThenRestartGameTypedInTheConsoleBringBackAFirstStart) {
    ASSERT_TRUE(Run("AddCoins 50"));
    ASSERT_TRUE(Run("UnlocSkin Royal"));
    // Written straight to the store as progress to be lost. Index 2 is the third level, so a reset
    // that missed it would show up in the chapter label at the end.
    storage->SetInt(Kelmaro::DungeonService::DungeonKey, 2);
    storage->Save();
    PressConsoleKey();

    for (const std::string line : {"ResetGame now", "RestartGame now"}) {
        Enter(line);
        EXPECT_TRUE(Shows("Wrong number of arguments. Expected: " + line.substr(0, line.find(' '))));
    }
    // Leaves time for a wrongly accepted restart to happen, as the boot count would not show it at
    // once. The count is still 1 from the boot in SetUp.
    RunFor(1);
    EXPECT_TRUE(storage->HasKey("kel.resource.SoftCurrency")) << "a mistyped command wipes nothing";
    EXPECT_EQ(bootsDone, 1) << "and restarts nothing";

    Enter("ResetGame");
    EXPECT_FALSE(storage->HasKey("kel.resource.SoftCurrency"));
    EXPECT_FALSE(storage->HasKey("kel.unlockedSkinRoyal"));
    EXPECT_EQ(TextOf(CoinsLabel), "50") << "the running game keeps its state until it reads the store again";
    EXPECT_EQ(Worn(), "Royal");

    // Only this second command makes the emptied store visible, as the new start reads it. The
    // console has been open since before the mistyped lines, so the command can be typed without
    // opening it.
    ASSERT_TRUE(Rebooted([this] { Enter("RestartGame"); }));
    ASSERT_TRUE(RunUntilLoadingScreenGone());
    EXPECT_EQ(TextOf(CoinsLabel), "0");
    EXPECT_FALSE(IsUnlocked("Royal"));
    EXPECT_EQ(Worn(), "");
    EXPECT_EQ(TextOf(ChapterLabel), "Chapter 1") << "the third level the player had reached is forgotten";

    ASSERT_TRUE(console->isOpen()) << "the console outlives the restart";
    Enter("AddCoins 5");
    EXPECT_EQ(TextOf(CoinsLabel), "5") << "the commands now answer for the game that started again";
}

TEST_F(ConsoleCommandsTest, AChosenCohortIsInForceAfterRestartGameUntilItIsCleared) {
    // Resolved at each call, so the same lambda answers for the new start after every restart.
    const auto inForce = [] { return core().Resolve<Kelmaro::Common::GameConfiguration>().name(); };
    EXPECT_EQ(inForce(), "DefaultConfiguration");
    EXPECT_EQ(TextOf(AttackPrice), "50");

    PressConsoleKey();
    Enter("PickABTestGroup");
    EXPECT_TRUE(Shows("Wrong number of arguments. Expected: PickABTestGroup <group: text>"));
    EXPECT_FALSE(Settings().HasKey(Kelmaro::Common::ABTestConfigMap::CohortKey));

    // Tab completes the argument from the groups of the configuration map written in SetUp.
    TypeText("PickABTestGroup Barg");
    PressKey(Key::Tab);
    EXPECT_EQ(console->typedLine(), "PickABTestGroup Bargain ");
    PressKey(Key::Enter);
    EXPECT_EQ(Settings().GetString(Kelmaro::Common::ABTestConfigMap::CohortKey), "Bargain");
    EXPECT_EQ(console->lines().back().text, "Bargain") << "the stored group is shown";
    EXPECT_EQ(inForce(), "DefaultConfiguration") << "the group takes effect at the next start";

    ASSERT_TRUE(Rebooted([this] { Enter("RestartGame"); }));
    EXPECT_EQ(inForce(), "Bargain");
    EXPECT_EQ(core().Resolve<Kelmaro::CharacterProgressionConfig>().basicStatLevelPrice, 20);
    // The label is checked beside the configuration value, to show that the menu too uses the
    // variant: 20 instead of 50.
    EXPECT_EQ(TextOf(AttackPrice), "20") << "a level 0 stat costs the variant's base price";
    Enter("ShowABTestGroup");
    EXPECT_EQ(console->lines().back().text, "Bargain");

    Enter("ClearABTestGroup");
    // The stored choice is gone at once, but the default configuration is expected only after the
    // restart that follows.
    EXPECT_FALSE(Settings().HasKey(Kelmaro::Common::ABTestConfigMap::CohortKey));
    ASSERT_TRUE(Rebooted([this] { Enter("RestartGame"); }));
    EXPECT_EQ(inForce(), "DefaultConfiguration");
    EXPECT_EQ(TextOf(AttackPrice), "50");
}

} // namespace
