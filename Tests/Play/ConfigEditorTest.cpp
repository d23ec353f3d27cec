/*
 * Opens the configuration editor over the running game, works it by taps and typed text, and
 * checks what an edit does to game time, to the next level and to the configuration in force. The
 * fixture opens the game and looks up the editor; the helpers then search the controls the editor
 * shows at that moment, tap the one they find and let frames pass. A test therefore has to bring
 * the editor to the right page before it names a control there.
 */
#include "Tests/Play/PictureTest.h"
#include "Tests/Play/RunDriver.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Console/DebugConsole.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Storage/SettingsStore.h"
#include "Engine/Ui/Text.h"
#include "Tests/Support/LayoutControls.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditor.h"
#include "_KelmaroCommon/Scripts/Configuration/GameConfiguration.h"

using namespace Engine;
using Kelmaro::Common::RuntimeConfigEditor;
using LayoutControls::Kind;

namespace {

constexpr std::string_view SimpleUpgradesTabButton = "Main Menu/Tab Bar/Upgrades";
constexpr std::string_view MaxHealthUpgradePrice = "Main Menu/Upgrades Tab/Max Health/Buy/Price";

/// The shipped game, its configuration editor opened from the debug console and worked by pointer and keys, drawn
/// for real on a phone-shaped screen.
class ConfigEditorTest : public PictureTest<RunDriver> {
protected:
    ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    // The game is opened before the lookup, since the editor is an object of the running game's
    // scene.
    void SetUp() override {
        PictureTest::SetUp();
        OpenGame();
        console = &DebugConsole::Install();
        editor = FindObjectOfType<RuntimeConfigEditor>();
        ASSERT_TRUE(editor) << "the core scene holds the editor";
    }

    void Enter(const std::string& line) {
        TypeText(line);
        PressKey(Key::Enter);
    }

    const std::vector<LayoutControls::Control>& shown() const { return editor->layout().controls(); }

    // Takes the result of a lookup directly, so a caption that matched nothing arrives here as
    // null. The assertion then leaves this helper only; the calling test runs on. The area is read
    // before the frames run, as the layout may change with the tap.
    void Press(const LayoutControls::Control* control) {
        ASSERT_TRUE(control);
        Tap(control->area.center());
        RunFrames();
    }
    void Press(std::string_view caption) { Press(LayoutControls::ButtonNamed(shown(), caption)); }
    // The press comes first so that the field receives the keys, and Enter ends the entry. Typing
    // replaces the old value: a field that showed 100 reads 250 afterwards, not 100250.
    void TypeInto(std::string_view field, const std::string& text) {
        Press(LayoutControls::After(shown(), field, Kind::TextField));
        TypeText(text);
        PressKey(Key::Enter);
    }

    static GameContext& game() { return Contexts::sharedInstance().game(); }

    DebugConsole* console = nullptr;
    Ref<RuntimeConfigEditor> editor;
};

TEST_F(ConfigEditorTest, ShowConfigEditorOpensItOverTheGameAndAChangedValueActsInTheNextLevel) {
    PressConsoleKey();
    Enter("ShowConfigEditor");
    PressConsoleKey();
    ASSERT_FALSE(console->isOpen());
    ASSERT_TRUE(editor->isDisplaying());
    EXPECT_EQ(Time::timeScale(), 0) << "game time stands still under the editor";
    EXPECT_THAT(LayoutControls::Captions(shown(), Kind::Button),
                testing::IsSupersetOf({"Close", "PlayerConfig", "CharacterProgressionConfig", "EnemyConfig"}));
    Capture("config-editor-root");

    Press("CharacterProgressionConfig");
    ASSERT_TRUE(LayoutControls::After(shown(), "basicHealth", Kind::TextField));
    EXPECT_EQ(LayoutControls::After(shown(), "basicHealth", Kind::TextField)->caption, "100");
    TypeInto("basicHealth", "250");
    EXPECT_EQ(LayoutControls::After(shown(), "basicHealth", Kind::TextField)->caption, "250");
    Press("Close");
    EXPECT_FALSE(editor->isDisplaying());
    EXPECT_EQ(Time::timeScale(), 1);

    // The level is started after the edit, because the hero takes its base health when the run
    // begins.
    ASSERT_TRUE(StartLevel());
    const GameEntity hero = game().playerEntity();
    EXPECT_EQ(hero.maxHealth().value, 250) << "the run starts from the edited base health";
    EXPECT_EQ(hero.health().value, 250);

    // Over the fight itself, the game stands still until the editor is closed.
    ASSERT_TRUE(Commands().Execute("ShowConfigEditor"));
    RunFrames(2);
    // Read once the editor is up and used twice: the clock must still equal it after a second with
    // the editor open, and be past it after a second with the editor closed.
    const float gameTime = Time::time();
    RunFor(1);
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_TRUE(LayoutControls::ButtonNamed(shown(), "Close"));
    Capture("config-editor-over-level");
    Press("Close");
    RunFor(1);
    EXPECT_GT(Time::time(), gameTime);
}

TEST_F(ConfigEditorTest, NestedRecordsOfTheSetInForceOpenFromTheirAsset) {
    ASSERT_TRUE(Commands().Execute("ShowConfigEditor"));
    RunFrames(2);
    Press("PlayerConfig");
    // A nested record is shown as a button after its field name. Pressing it extends the path in
    // the labels, here to "PlayerConfig > " and "baseStats > ".
    Press(LayoutControls::After(shown(), "baseStats", Kind::Button));
    EXPECT_THAT(LayoutControls::Captions(shown(), Kind::Label),
                testing::IsSupersetOf({"PlayerConfig > ", "baseStats > ", "maxHP", "critChance"}));
    Press(LayoutControls::After(shown(), "maxHP", Kind::Button));
    RunFrames();
    EXPECT_THAT(LayoutControls::Captions(shown(), Kind::Label),
                testing::Contains(testing::StartsWith("maxHP\nShown by the health views")))
        << "the help button shows the field's tooltip";
    Capture("config-editor-nested-tip");
    Press("Back");
    EXPECT_TRUE(LayoutControls::ButtonNamed(shown(), "PlayerConfig"));
    Press("Close");
}

TEST_F(ConfigEditorTest, PickABTestGroupAndRestartGameBringTheShippedVariantIntoForce) {
    const auto price = [this] {
        Tap(Playtest::ScreenCentreOf(*Find(SimpleUpgradesTabButton)));
        RunFrames(2);
        return Find<Text>(MaxHealthUpgradePrice)->text();
    };
    // The boot count is read before the command, so the wait ends only at a boot that the command
    // caused. The loading screen is waited for after that.
    const auto restarted = [this] {
        const int before = bootsDone;
        Enter("RestartGame");
        return RunUntil([&] { return bootsDone > before; }) && RunUntilLoadingScreenGone();
    };
    const auto inForce = [] { return SceneContainer::Of("Core").Resolve<Kelmaro::Common::GameConfiguration>().name(); };
    EXPECT_EQ(price(), "100");

    PressConsoleKey();
    Enter("PickABTestGroup CheaperUpgrades");
    ASSERT_TRUE(restarted());
    // The console stays open through the restart and is closed here, before the price lookup taps
    // the menu.
    PressConsoleKey();
    EXPECT_EQ(inForce(), "CheaperUpgrades");
    EXPECT_EQ(price(), "50") << "the variant halves the simple upgrades' prices";

    PressConsoleKey();
    Enter("ClearABTestGroup");
    ASSERT_TRUE(restarted());
    PressConsoleKey();
    EXPECT_EQ(inForce(), "DefaultConfiguration");
    EXPECT_EQ(price(), "100");
}

} // namespace
