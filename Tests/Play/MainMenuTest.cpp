/*
 * Drives the booted main menu with simulated taps and direct calls on the game state service, then
 * checks what the views show. MainMenuTest boots the game and borrows the core scene's
 * GameStateService; GameStateViewsTest and LoadingScreenTest build on it and load a small JSON
 * scene of their own beside the menu. A check of a view changes the state or announces an event,
 * runs some frames so that the view can react, and then looks at the window or object.
 * Time::timeScale is static and outlives a fixture, so tests that stop time rely on TearDown to
 * start it again.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;
using Kelmaro::Common::GUI::Window;

namespace {

/// The shipped game, booted, its loading screen gone, with the core scene's game state at hand.
class MainMenuTest : public GameTest {
protected:
    // The service is resolved last because the core scene has to be up by then. A failed assertion
    // here makes GoogleTest skip the test body, so no body runs with a null gameState.
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        gameState = &Engine::SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>();
    }

    void TearDown() override {
        // TearDown also runs after an assertion has left the body early, so a test that fails
        // while time stands still does not hand a stopped clock to the next one.
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    // Taps a point on the screen instead of calling the object's handler, so the object has to
    // exist and be uncovered at its centre.
    void TapOn(std::string_view path) {
        Tap(Playtest::ScreenCentreOf(*Find(path)));
        // A request waits for the next fixed step, and the views hear the change in the frame after it.
        RunFrames(3);
    }

    static bool IsOpen(std::string_view path) { return Find<Window>(path)->IsActive(); }

    // Borrowed from the core scene's container, not owned.
    Kelmaro::GameStateService* gameState = nullptr;
};

TEST_F(MainMenuTest, EveryPieceOfTheMenuIsBigEnoughToHit) {
    for (const std::string_view path :
         {"Main Menu/Start Button", "Main Menu/Sound Toggle", "Main Menu/Haptic Toggle"}) {
        SCOPED_TRACE(path);
        // The rectangle is in the element's own units, before it is transformed to the screen, and
        // the shorter side decides: a button of 300 by 110 would fail.
        const Engine::Rect rect = Find(path)->transform().As<Engine::RectTransform>()->rect();
        EXPECT_GE(std::min(rect.width, rect.height), 120.0f);
    }
}

TEST_F(MainMenuTest, TappingTheHeroWobblesItAndStartsNothing) {
    const Engine::Ref<Engine::Transform> hero = Find("Main Menu/Hero")->transform();
    TapOn("Main Menu/Hero");
    // Samples the wobble while it is under way. The z of the quaternion is the sine of half the
    // angle, so 0.01 stands for a tilt of about 1.1 degrees, and the absolute value accepts either
    // side.
    RunFor(0.1);
    EXPECT_GT(std::abs(hero->localRotation().z), 0.01f);
    RunFor(1.2);
    EXPECT_NEAR(hero->localRotation().z, 0, 1e-3f) << "it comes to rest";
    EXPECT_EQ(gameState->CurrentState(), GameState::MainMenu);
}

/// The game-state views in a scene of their own, beside the shipped menu, whose container is the core scene's child.
class GameStateViewsTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        // The container names Core as its parent, so these views reach the same GameStateService
        // that gameState points to. The two buttons sit at a quarter and three quarters of the
        // width, clear of each other. Badge and Late begin inactive, so that a test can see them
        // being switched on.
        LoadScene(R"([
            {"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Ui", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 50}, "GraphicRaycaster": {}},
             "children": [
                {"name": "Play Window", "components": {"RectTransform": {"size": [10, 10]}, "CanvasGroup": {},
                                                       "Window": {}, "GameStateWindow": {"state": "Gameplay"}}},
                {"name": "Revive Window", "components": {"RectTransform": {"size": [10, 10]}, "CanvasGroup": {},
                                                         "Window": {}, "GameSubStateWindow": {"subState": "Revive"}}},
                {"name": "Win Window", "components": {"RectTransform": {"size": [10, 10]}, "CanvasGroup": {},
                                                      "Window": {}, "GameResultWindow": {"result": "Success"}}},
                {"name": "To Play", "components": {"RectTransform": {"anchor": [0.25, 0.5], "size": [200, 200]},
                                                   "Button": {}, "GameStateButton": {"dstState": "Gameplay"}}},
                {"name": "Win", "components": {"RectTransform": {"anchor": [0.75, 0.5], "size": [200, 200]},
                                               "Button": {}, "GameResultButton": {"isSuccess": true}}}]},
            {"name": "In Play", "components": {"EnableOnGameState": {"toEnable": "#Badge", "states": ["Gameplay"]}}},
            {"name": "Badge", "active": false},
            {"name": "After The End", "components": {"EnableOnGameState": {"toEnable": "#Late",
                                                                            "states": ["GameOver"], "delay": 0.5}}},
            {"name": "Late", "active": false}])");
        RunFrames(2);
    }
};

TEST_F(GameStateViewsTest, AStateWindowOpensOnEnteringItsStateAndStaysOpenAfterLeavingIt) {
    EXPECT_FALSE(IsOpen("Ui/Play Window")) << "closed at the start, outside its state";
    EXPECT_FALSE(Find("Badge")->activeSelf());

    TapOn("Ui/To Play");
    EXPECT_EQ(gameState->CurrentState(), GameState::Gameplay);
    EXPECT_TRUE(IsOpen("Ui/Play Window"));
    EXPECT_TRUE(Find("Badge")->activeSelf()) << "without a delay it shows at once";

    // Had this tap set the state again, Gameplay would have followed Gameplay and PreviousState
    // would no longer be MainMenu.
    TapOn("Ui/To Play");
    EXPECT_EQ(gameState->PreviousState(), GameState::MainMenu) << "a button for the state in force asks for nothing";

    gameState->SetState(GameState::MainMenu);
    RunFrames(2);
    EXPECT_TRUE(IsOpen("Ui/Play Window")) << "leaving the state does not close it";
    EXPECT_FALSE(Find("Badge")->activeSelf()) << "hiding is at once";
}

TEST_F(GameStateViewsTest, ASubStateWindowFollowsItsSubStateAndClosesWhenANewLevelBegins) {
    EXPECT_FALSE(IsOpen("Ui/Revive Window"));
    gameState->SetSubState(GameSubState::Revive);
    RunFrames(2);
    EXPECT_TRUE(IsOpen("Ui/Revive Window"));
    gameState->SetSubState(GameSubState::ItemPick);
    RunFrames(2);
    EXPECT_FALSE(IsOpen("Ui/Revive Window"));

    // Opens the window again and takes it through GameOver, MainMenu and Gameplay: it has to
    // survive the first step and be closed after the last.
    gameState->SetSubState(GameSubState::Revive);
    RunFrames(2);
    gameState->SetState(GameState::GameOver);
    RunFrames(2);
    EXPECT_TRUE(IsOpen("Ui/Revive Window")) << "only a level that begins from the menu closes it";
    gameState->SetState(GameState::MainMenu);
    RunFrames(2);
    gameState->SetState(GameState::Gameplay);
    RunFrames(2);
    EXPECT_FALSE(IsOpen("Ui/Revive Window"));
}

TEST_F(GameStateViewsTest, TheResultButtonEndsTheLevelAndTheResultWindowShowsOnlyItsResult) {
    EXPECT_TRUE(IsOpen("Ui/Win Window")) << "with no result yet, it is left as the scene made it";

    TapOn("Ui/Win");
    EXPECT_EQ(gameState->CurrentState(), GameState::GameOver);
    EXPECT_EQ(gameState->CurrentGameResult(), GameResult::Success);
    EXPECT_TRUE(IsOpen("Ui/Win Window"));

    // Changes the result without a new state, so it is the result that the window has to react to.
    gameState->SetGameResult(GameResult::Failure);
    RunFrames(2);
    EXPECT_FALSE(IsOpen("Ui/Win Window"));
}

TEST_F(GameStateViewsTest, ADelayedShowWaitsForGameTimeAndALaterChangeDoesNotCallItBack) {
    gameState->SetState(GameState::GameOver);
    RunFrames(2);
    EXPECT_FALSE(Find("Late")->activeSelf());
    gameState->SetState(GameState::MainMenu);
    RunFrames(2);

    // The show with its delay of 0.5 is still pending. One second of running would be ample for it
    // if the delay did not count scaled time.
    Engine::Time::timeScale(0);
    RunFor(1);
    EXPECT_FALSE(Find("Late")->activeSelf()) << "stopped game time holds it back";
    Engine::Time::timeScale(1);
    // 0.6 is longer than the whole delay of 0.5, so the show is due however little of the delay
    // had passed before.
    RunFor(0.6);
    EXPECT_TRUE(Find("Late")->activeSelf()) << "the pending show still comes, after the menu hid it";
}

/// A loading screen of its own, faded by a second announcement of start-up.
class LoadingScreenTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        LoadScene(R"([{"name": "Cover", "components": {"RectTransform": {}, "Canvas": {}, "CanvasGroup": {},
            "BootLoadingScreenView": {"canvasGroup": ".", "duration": 1, "delay": 0.5, "ease": "Linear"}}}])");
        cover = Find<Engine::CanvasGroup>("Cover");
        // Lets the view start before a test announces the boot. The real announcement came during
        // the base set-up, before this scene existed.
        RunFrames(1);
    }

    // Its object removes itself when the fade ends, so the last check asks whether Cover is loaded
    // instead of reading the alpha.
    Engine::Ref<Engine::CanvasGroup> cover;
};

TEST_F(LoadingScreenTest, FadesOnScaledTimeAfterItsDelayAndThenRemovesItself) {
    // The timeline in game time is a delay of 0.5 and then a linear fade of 1. At 0.45 nothing has
    // begun; the stop adds nothing; at 0.45 + 0.55 = 1.0 the fade is at (1.0 - 0.5) / 1 = 0.5; at
    // 1.55 it is past its end at 1.5.
    Kelmaro::BootStrapper::BootDone().Invoke();
    RunFor(0.45);
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f) << "the delay comes first";

    Engine::Time::timeScale(0);
    RunFor(2);
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f) << "stopped game time stops the fade";
    Engine::Time::timeScale(1);

    RunFor(0.55);
    EXPECT_NEAR(cover->alpha, 0.5f, 0.05f) << "half way through a linear fade";
    EXPECT_TRUE(IsLoaded("Cover"));
    RunFor(0.55);
    EXPECT_FALSE(IsLoaded("Cover"));
}

} // namespace
