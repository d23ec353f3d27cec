/*
 * Plays the level tutorial and then the menu tutorial from their templates, in one test and one
 * game session. SetUp loads the templates beside plain objects that carry the target keys. The
 * test enters a game state, recognises each step by the name of the current tutorial action, and
 * then does what that step waits for: a tap, a grab, a window opening or a button press. The order
 * is fixed, because a step becomes current only after the one before it is done. A tutorial counts
 * as finished when its key is stored and no tutorial is current.
 */
#include "Tests/Play/PictureTest.h"
#include "Tests/Play/TutorialTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Kelmaro::GameState;

namespace {

/// The shipped level and menu tutorials, followed as a player would, on stand-ins for the scene objects that they
/// point at. With PLONKY_SCREENSHOTS set to a folder, a picture of each of their screens is saved there.
class TutorialContentTest : public PictureTest<TutorialTest> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 400}; }

    // newPlayer is set ahead of the base set-up because the game boots in there. The templates are
    // loaded last, once the core scene's objects can be found.
    void SetUp() override {
        newPlayer = true;
        PictureTest::SetUp();
        // The core scene's own copy of the menu tutorial stays out of the way of the one on the stand-ins.
        Find("Menu Tutorial")->SetActive(false);
        // The camera fixes the numbers used later: with orthographicSize as half the visible
        // height, 19.2 units span 960 pixels, or 50 pixels a unit, so the sling anchor at y -5.6
        // appears 280 pixels below the centre, at y 200.
        LoadTutorials(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                "components": {"Camera": {"orthographicSize": 9.6, "depth": 5, "clearsBackground": false}}},
            {"name": "Sling Anchor", "position": [0, -5.6, 0], "components": {"TutorialTarget": {"key": "Sling"}}},
            {"name": "Stand-ins", "components": {"RectTransform": {"stretch": 0}, "Canvas": {"sortingOrder": 50},
                "GraphicRaycaster": {}}, "children": [
                {"name": "Pick Screen", "components": {"RectTransform": {"stretch": 0}, "CanvasGroup": {"alpha": 0},
                    "Window": {}, "TutorialTarget": {"key": "ItemPick"}}, "children": [
                    {"name": "Buy", "position": [-300, -200], "components": {"RectTransform": {"size": [260, 180]},
                        "Image": {"sprite": "Art/Ui/ButtonGreen.svg"}, "Button": {},
                        "TutorialTarget": {"key": "ItemBuyButton"}}}]},
                {"name": "Tabs", "components": {"RectTransform": {"stretch": 0}, "ScrollView": {"content": "./Pages"},
                    "TutorialTarget": {"key": "MenuTabs"}},
                    "children": [{"name": "Pages", "components": {"RectTransform": {"stretch": 0}}}]},
                {"name": "Upgrade Tab", "position": [360, -880], "components": {"RectTransform": {"size": [200, 150]},
                    "Image": {"sprite": "Art/Icons/Upgrades.svg", "preserveAspect": true}, "Button": {},
                    "TutorialTarget": {"key": "UpgradeTabButton"}}},
                {"name": "First Upgrade", "position": [0, 200], "components": {"RectTransform": {"size": [300, 300]},
                    "Image": {"sprite": "Art/Ui/Card.svg"}, "Button": {},
                    "TutorialTarget": {"key": "FirstUpgradeButton"}}}]},
            {"name": "Level Tutorial Copy", "template": "Templates/Tutorial/LevelTutorial.json"},
            {"name": "Menu Tutorial Copy", "template": "Templates/Tutorial/MenuTutorial.json"})");
    }

    // Gives an empty name both when no action is set and when the component holds an empty
    // reference, so callers can compare it at any moment between steps.
    static std::string CurrentStep() {
        return game().hasCurrentTutorialAction() && game().currentTutorialAction().value
                   ? game().currentTutorialAction().value->name()
                   : "";
    }
    [[nodiscard]] bool RunUntilStep(const std::string& step) {
        return RunUntil([&] { return CurrentStep() == step; }, 10);
    }
    /// Waits for a tutorial text to finish typing, then taps it away.
    void ReadAndTap() {
        // Taps are blocked while the text types, so the tap has to wait for the block to lift. A
        // failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(RunUntil([] { return !input().isTutorialClickBlocked(); }, 10));
        RunFor(1);
        Picture();
        Tap(TapPoint);
    }
    // The counter rises before it is used, so the pictures sort in playing order; during Read
    // Welcome the first is named "Tutorial01Read Welcome".
    void Picture() { Capture(fmt::format("Tutorial{:02}{}", ++_pictures, CurrentStep())); }
    static float Alpha(const std::string& path) { return Find<Engine::CanvasGroup>(path)->alpha; }
    // The result is compared directly with screen points, which holds as long as the hint's canvas
    // measures its positions in screen pixels.
    static Engine::Vector3 SpotOf(const std::string& hint) { return Find(hint + "/Spot")->transform()->position(); }

    static constexpr Engine::Vector2 TapPoint{270, 120};

private:
    int _pictures = 0;
};

TEST_F(TutorialContentTest, TheFirstLevelTeachesTheSlingAndTheItemPickAndTheMenuLeadsToTheFirstUpgrade) {
    const std::string level = "Level Tutorial Copy/Ui/";
    Enter(GameState::Gameplay);
    ASSERT_EQ(Current(), "first_level");
    ASSERT_TRUE(RunUntilStep("Read Welcome"));
    const Engine::Ref<Engine::Text> words = Find<Engine::Text>(level + "Welcome/Speech Bubble/Words");
    EXPECT_TRUE(input().isTutorialClickBlocked()) << "the welcome types itself out";
    ReadAndTap();
    EXPECT_EQ(words->maxVisibleCharacters, words->characterCount());

    ASSERT_TRUE(RunUntilStep("Throw"));
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Alpha(level + "Sling Hint"), 1);
    EXPECT_FALSE(Find<Engine::CanvasGroup>(level + "Sling Hint")->blocksRaycasts) << "the sling stays in reach";
    // Repeats the world position of the Sling Anchor from SetUp; the two must be changed together.
    const Engine::Vector3 sling = Engine::Camera::main()->WorldToScreenPoint({0, -5.6f, 0});
    EXPECT_NEAR(SpotOf(level + "Sling Hint").x, sling.x, 0.5f);
    EXPECT_NEAR(SpotOf(level + "Sling Hint").y, sling.y, 0.5f);
    Picture();
    // The grab is set on the input's result, not made with the pointer. The frames between the two
    // lines let the game see the sling held before it is let go.
    game().isGrabbed(true);
    RunFrames();
    game().isGrabbed(false);
    ASSERT_TRUE(RunUntilStep("Wait For Pick"));

    Find<Kelmaro::Common::GUI::Window>("Stand-ins/Pick Screen")->Open();
    ASSERT_TRUE(RunUntilStep("Buy"));
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Alpha(level + "Pick Hint"), 1);
    EXPECT_NEAR(SpotOf(level + "Pick Hint").x, Find("Stand-ins/Pick Screen/Buy")->transform()->position().x, 0.5f);
    Picture();
    // Submit fires the button without a pointer, so this shows that the purchase ends the
    // tutorial, not that a tap would reach the button.
    Find<Engine::Button>("Stand-ins/Pick Screen/Buy")->Submit();
    RunFrames();
    EXPECT_TRUE(Stored("first_level"));
    EXPECT_EQ(Current(), "");

    const std::string menu = "Menu Tutorial Copy/Ui/";
    Enter(GameState::MainMenu);
    ASSERT_EQ(Current(), "first_upgrade");
    ASSERT_TRUE(RunUntilStep("Read Welcome"));
    ReadAndTap();
    ASSERT_TRUE(RunUntilStep("Open Tab"));
    RunFor(0.6);
    EXPECT_NEAR(SpotOf(menu + "Tab Hint").y, Find("Stand-ins/Upgrade Tab")->transform()->position().y, 0.5f);
    Picture();
    Find<Engine::Button>("Stand-ins/Upgrade Tab")->Submit();
    ASSERT_TRUE(RunUntilStep("Buy Upgrade"));
    RunFor(0.6);
    Picture();
    Find<Engine::Button>("Stand-ins/First Upgrade")->Submit();
    ASSERT_TRUE(RunUntilStep("Read Farewell"));
    ReadAndTap();
    RunFrames();
    EXPECT_TRUE(Stored("first_upgrade"));
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(Find("Menu Tutorial Copy/Ui")->activeSelf());
}

} // namespace
