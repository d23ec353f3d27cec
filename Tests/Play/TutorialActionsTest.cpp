/*
 * Builds small scenes from JSON text, runs their tutorials in a live game and checks how single
 * steps behave. The helpers write steps and panels as JSON fragments, which are joined into a
 * scene, loaded, and started through the console command. The tests then advance frames or
 * seconds, send pointer, state or widget events, and read which step is running, which lamp is lit
 * and what was stored. A lamp enabled by a following step shows that the step before it has handed
 * over. Time scale, input flags and the Game context are shared by the whole game, so tests that
 * loop over cases put them back between runs.
 */
#include "Tests/Play/TutorialTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Tutorial/Actions/InstantTutorialActions.h"
#include "_Game/Sources/Features/Tutorial/Actions/WaitTutorialActions.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Kelmaro::GameResult;
using Kelmaro::GameState;

namespace {

// The helpers are static because the predicates given to RunUntil are lambdas without captures,
// which can call CurrentStep only if it needs no fixture object.
class TutorialActionsTest : public TutorialTest {
protected:
    // Returns a whole JSON array, not a single object, so it can be passed as the list of pieces
    // under a tutorial's Ui root, where steps reach it as "../../Ui/Panel". The doubled braces are
    // fmt escapes for single ones; children is pasted in unchanged and must itself be a JSON
    // array.
    static std::string Panel(const std::string& children = "[]") {
        return fmt::format(
            R"([{{"name": "Panel", "components": {{"RectTransform": {{"stretch": 0}}, "CanvasGroup": {{}},
            "Image": {{"color": "#00000080"}}}}, "children": {}}}])",
            children);
    }
    // The component argument is a bare JSON pair without outer braces, because the format string
    // supplies them. Step("Click", R"("WaitForClickTutorialAction": {})") gives {"name": "Click",
    // "components": {"WaitForClickTutorialAction": {}}}. Neither argument is escaped.
    static std::string Step(const std::string& name, const std::string& component) {
        return fmt::format(R"({{"name": "{}", "components": {{{}}}}})", name, component);
    }

    /// The class of the running step, such as "WaitForClickTutorialAction"; empty when none runs.
    static std::string CurrentStep() {
        // The component can be present while its value is null, so both are tested before the
        // value is dereferenced below.
        if (!game().hasCurrentTutorialAction() || !game().currentTutorialAction().value) {
            return "";
        }
        // Bound as a reference to the object, so that typeid yields the class of the actual step
        // and not that of the TutorialAction base.
        const Kelmaro::TutorialAction& step = *game().currentTutorialAction().value;
        return Engine::TypeName(typeid(step));
    }

    // A failed ASSERT returns only from this helper, so the calling test carries on after the
    // failure is recorded.
    static void Run(const std::string& key) { ASSERT_TRUE(Engine::Commands().Execute("RunTutorial " + key)); }
};

TEST_F(TutorialActionsTest, ATypingTextHoldsBackClicksUntilItIsDoneAndALateTapFinishesItAtOnce) {
    // The numbers set the schedule of the test: taps count after 0.5 seconds and the hint would
    // appear by itself after 1. This text is handed to fmt as an argument and never as a format
    // string, hence its single braces.
    const std::string text = R"([{"name": "Say", "components": {"RectTransform": {"size": [900, 300]},
            "TapToContinueTutorialText": {"textLabel": "./Words", "tapHintLabel": "./Hint", "animationSpeed": 10,
                                          "tapHintDelay": 1, "inputDelay": 0.5}},
            "children": [{"name": "Words", "components": {"RectTransform": {"size": [900, 200]},
                             "Text": {"text": "Pull the sling back", "fontSize": 48}}},
                         {"name": "Hint", "components": {"RectTransform": {"size": [900, 80]},
                             "Text": {"text": "Tap to go on", "fontSize": 36}}}]}])";
    LoadTutorials(fmt::format(
        "{}, {}", Lamp("a"),
        Tutorial("talk", "",
                 fmt::format("[{}, {}, {}]", Step("Show", R"("ShowUITutorialAction": {"ui": "../../Ui/Panel"})"),
                             Step("Click", R"("WaitForClickTutorialAction": {})"), EnableStep("a")),
                 Panel(text))));
    // Both labels are looked up before the run, while the Ui root is still closed, and the same
    // references are read throughout.
    const Engine::Ref<Engine::Text> words = Find<Engine::Text>("talk/Ui/Panel/Say/Words");
    const Engine::Ref<Engine::Text> hint = Find<Engine::Text>("talk/Ui/Panel/Say/Hint");
    Run("talk");
    RunFor(0.2);
    ASSERT_EQ(CurrentStep(), "WaitForClickTutorialAction");
    EXPECT_TRUE(input().isTutorialClickBlocked());

    // Only about 0.2 seconds have passed, which is inside the input delay of 0.5, so this tap must
    // neither finish the text nor reach the waiting click step.
    Tap(Blank);
    EXPECT_LT(words->maxVisibleCharacters, words->characterCount()) << "a tap before the input delay does nothing";
    EXPECT_FALSE(IsLit("a")) << "taps wait for the typing";

    // Brings the total to at least 0.6 seconds: past the input delay of 0.5, but well short of the
    // hint delay of 1. A visible hint can therefore only come from the tap.
    RunFor(0.4);
    // Press and release are sent apart, with frames between them, to show that one press cannot
    // both finish the text and complete the click step.
    host->PointerDown(Blank);
    RunFrames();
    EXPECT_EQ(words->maxVisibleCharacters, words->characterCount()) << "a later tap shows the whole text at once";
    EXPECT_FLOAT_EQ(hint->color.a, 1) << "and the hint without its delay";
    EXPECT_FALSE(input().isTutorialClickBlocked());
    host->PointerUp(Blank);
    RunFrames();
    EXPECT_FALSE(IsLit("a")) << "the press fell in the typing, so only the release was seen";

    host->PointerDown(Blank);
    RunFrames();
    EXPECT_TRUE(IsLit("a")) << "the next press completes the click in its own frame";
    host->PointerUp(Blank);
    RunFrames();
}

TEST_F(TutorialActionsTest, AShownPieceHandsOverAfterATenthOfARealSecondWhileScaledTimeStandsStill) {
    // The first step sets the time scale to 0, so the steps after it can only advance if they
    // count real time.
    LoadTutorials(Tutorial("frozen", "",
                           fmt::format("[{}, {}, {}]", Step("Stop", R"("SetTimeScaleTutorialAction": {"scale": 0})"),
                                       Step("Show", R"("ShowUITutorialAction": {"ui": "../../Ui/Panel"})"),
                                       Step("Click", R"("WaitForClickTutorialAction": {})")),
                           Panel()));
    const Engine::Ref<Engine::CanvasGroup> panel = Find<Engine::CanvasGroup>("frozen/Ui/Panel");
    EXPECT_FALSE(Find("frozen/Ui")->activeSelf()) << "the pieces are closed while the tutorial is idle";
    Run("frozen");
    // Both clocks are read after the command has returned, when the time scale is already 0. Game
    // time must keep this exact value, while real time is measured from here.
    const float gameTime = Engine::Time::time();
    const float start = Engine::Time::realtimeSinceStartup();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0);
    ASSERT_TRUE(RunUntil([] { return CurrentStep() == "WaitForClickTutorialAction"; }, 1));
    // The tolerance of 0.04 leaves room for the handover falling on a frame boundary instead of
    // exactly at 0.1.
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - start, 0.1, 0.04);
    // An alpha strictly between 0 and 1 shows that the step hands over while its fade is still
    // under way, so later steps must not expect a fully shown piece.
    EXPECT_GT(panel->alpha, 0);
    EXPECT_LT(panel->alpha, 1) << "the fade still runs";
    EXPECT_TRUE(panel->blocksRaycasts);
    EXPECT_FLOAT_EQ(Engine::Time::time(), gameTime);

    // This tutorial lists no states it survives, so entering one cancels it. The cancel has to
    // undo the effects of steps that were already finished: the time scale and the shown panel.
    Enter(GameState::MainMenu);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1) << "a cancelled tutorial gives the time scale back";
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_FALSE(panel->blocksRaycasts);

    // A second run from the start shows that the cancelled one left nothing behind that blocks it.
    // This time 0.6 seconds let the fade reach its end before the tap completes the last step.
    Run("frozen");
    RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    Tap(Blank);
    EXPECT_TRUE(Stored("frozen"));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1) << "so does a finished one";
}

TEST_F(TutorialActionsTest, HidingAPieceThatStillFadesInCompletesThatFadeThenFadesOut) {
    // Hide directly follows Show, and Show hands over before its fade is done, so the two fades
    // meet on the same panel.
    LoadTutorials(
        Tutorial("blink", "",
                 fmt::format("[{}, {}, {}]", Step("Show", R"("ShowUITutorialAction": {"ui": "../../Ui/Panel"})"),
                             Step("Hide", R"("HideUITutorialAction": {"ui": "../../Ui/Panel"})"),
                             Step("Click", R"("WaitForClickTutorialAction": {})")),
                 Panel()));
    const Engine::Ref<Engine::CanvasGroup> panel = Find<Engine::CanvasGroup>("blink/Ui/Panel");
    Run("blink");
    ASSERT_TRUE(RunUntil([] { return CurrentStep() == "WaitForClickTutorialAction"; }, 1));
    RunFrames();
    // The bound is below 1 because the fade out has already begun by the time the alpha is read.
    EXPECT_GT(panel->alpha, 0.8f) << "from fully shown, not from where the fade in stood";
    EXPECT_TRUE(panel->blocksRaycasts) << "until the fade ends";
    RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_FALSE(panel->interactable);
    EXPECT_FALSE(panel->blocksRaycasts);
}

TEST_F(TutorialActionsTest, EachWaitingStepAdvancesOnItsOwnEventOnly) {
    // One case of the table. The name doubles as scene name, tutorial key and lamp prefix; other
    // is an event the step must ignore, and awaited is the one that must end it. brainFields holds
    // extra JSON pairs for the brain.
    struct Row {
        const char* name;
        std::string step;
        std::string brainFields;
        std::function<void()> other;
        std::function<void()> awaited;
    };
    // A state change cancels a tutorial by default, which would end these cases before their step
    // could react. Listing the states keeps the tutorial alive, so the step itself decides.
    const std::string anyState = R"("multiGameStateTutorial": true,
        "doNotCancelOnStates": ["MainMenu", "Gameplay", "GameOver"])";
    Kelmaro::DungeonService& dungeons = core().Resolve<Kelmaro::DungeonService>();
    const Row rows[] = {
        {"Touch", R"("WaitForTouchTutorialAction": {})", "", [this] { RunFrames(3); },
         [this] {
             host->PointerDown(Blank);
             RunFrames();
             host->PointerUp(Blank);
         }},
        {"AnyState", R"("WaitForGameStateChangeTutorialAction": {})", anyState, [this] { RunFrames(3); },
         [this] { Enter(GameState::MainMenu); }},
        {"GameOver", R"("WaitForSpecificGameStateChangeTutorialAction": {"state": "GameOver"})", anyState,
         [this] { Enter(GameState::Gameplay); }, [this] { Enter(GameState::GameOver); }},
        {"Won", R"("WaitForSuccessTutorialAction": {})", "", [this] { Result(GameResult::Failure); },
         [this] { Result(GameResult::Success); }},
        {"Loading", R"("WaitForLevelLoadingTutorialAction": {})", "", [this] { RunFrames(3); },
         [&] {
             // Held as in play, so that the loader hears the request and leaves the menu alone.
             dungeons.TryClaimLevel();
             input().isLoadDungeonRequest(true);
             RunFor(0.1);
         }},
        {"Fired", R"("WaitForShurikenFiredTutorialAction": {})", "", [this] { game().isGrabbed(true); },
         [this] {
             // The ignored event has already set the grab to true, so this is a change from held
             // to released, and that release is what ends the step.
             game().isGrabbed(false);
             RunFrames();
         }},
        {"Button", R"("WaitForButtonClickedTutorialAction": {"targetKey": "button"})", "",
         [this] { Find<Engine::Button>("Other Tap")->Submit(); },
         [this] { Find<Engine::Button>("Tap Target")->Submit(); }},
        {"Window", R"("WaitForWindowOpenedTutorialAction": {"targetKey": "window"})", "",
         [this] { Find<Kelmaro::Common::GUI::Window>("Tutorial Window")->Close(); },
         [this] { Find<Kelmaro::Common::GUI::Window>("Tutorial Window")->Open(); }},
        {"Wait", R"("WaitTutorialAction": {"time": 0.5})", "",
         [this] {
             // With the scale at 0, the first 0.3 seconds are short of the 0.5 awaited, and the
             // second 0.3 bring the sum to 0.6. The step ends only because it counts real seconds.
             // The scale stays at 0 until the end of the loop body.
             Engine::Time::timeScale(0);
             RunFor(0.3);
         },
         [this] { RunFor(0.3); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string lamp = std::string(row.name) + "Lamp";
        // Each case gets its own scene with the same widgets, though only the button and window
        // cases use them. The two buttons differ in that only one carries a target key, so a click
        // on the other must not count.
        LoadTutorials(
            fmt::format(R"({}, {},
                {{"name": "Widgets", "components": {{"RectTransform": {{}}, "Canvas": {{}}}}, "children": [
                    {{"name": "Tap Target", "components": {{"RectTransform": {{}}, "Image": {{}}, "Button": {{}},
                        "TutorialTarget": {{"key": "button"}}}}}},
                    {{"name": "Other Tap", "components": {{"RectTransform": {{}}, "Image": {{}}, "Button": {{}}}}}},
                    {{"name": "Tutorial Window", "components": {{"RectTransform": {{}}, "CanvasGroup": {{"alpha": 0}},
                        "Window": {{}}, "TutorialTarget": {{"key": "window"}}}}}}]}})",
                        Lamp(lamp),
                        Tutorial(row.name, "", fmt::format("[{}, {}]", Step("Wait", row.step), EnableStep(lamp)), "[]",
                                 row.brainFields)),
            row.name);
        // The Game context is reset on every return to the menu, which takes its listeners with it.
        game().Reset();
        // Started after the reset, so that whatever the step attaches to the Game context is still
        // there when the events below arrive.
        Run(row.name);
        row.other();
        // Frames pass before the check, so a step that wrongly reacted to the event would have had
        // time to light the lamp.
        RunFrames();
        EXPECT_FALSE(IsLit(lamp)) << "another event leaves the step waiting";
        row.awaited();
        RunFrames();
        EXPECT_TRUE(IsLit(lamp));
        EXPECT_TRUE(Stored(row.name));
        // The loop shares one game: without this the zero scale of the last case would outlive it,
        // and without the unload the widgets of one case would still be found in the next.
        Engine::Time::timeScale(1);
        Unload(row.name);
    }
}

TEST_F(TutorialActionsTest, TheInstantStepsChangeTheirTargetsAndHandOver) {
    // The targets are prepared so that each change can be seen. "Open" starts with its scroll view
    // disabled, "Bare" has none, and in "List" and "Open" the scroll view sits on a child of the
    // keyed object, so the steps have to search below their target.
    LoadTutorials(fmt::format(
        R"({{"name": "Goes", "components": {{"TutorialTarget": {{"key": "goes"}}}}}},
        {{"name": "List", "components": {{"RectTransform": {{}}, "TutorialTarget": {{"key": "list"}}}}, "children": [
            {{"name": "View", "components": {{"RectTransform": {{"size": [400, 400]}}, "ScrollView": {{"content": "./Items"}}}},
              "children": [{{"name": "Items", "components": {{"RectTransform": {{"size": [400, 900]}}}}}}]}}]}},
        {{"name": "Bare", "components": {{"RectTransform": {{}}, "TutorialTarget": {{"key": "bare"}}}}}},
        {{"name": "Open", "components": {{"RectTransform": {{}}, "TutorialTarget": {{"key": "open"}}}}, "children": [
            {{"name": "View", "components": {{"RectTransform": {{"size": [400, 400]}},
                "ScrollView": {{"enabled": false, "content": "./Items"}}}},
              "children": [{{"name": "Items", "components": {{"RectTransform": {{"size": [400, 900]}}}}}}]}}]}},
        {}, {})",
        Tutorial("edits", "",
                 fmt::format("[{}, {}, {}, {}, {}]",
                             Step("Off", R"("DisableTargetTutorialAction": {"targetKey": "goes"})"),
                             Step("Lock", R"("ScrollLockTutorialAction": {"targetKey": "list"})"),
                             Step("Lock Bare", R"("ScrollLockTutorialAction": {"targetKey": "bare"})"),
                             Step("Unlock", R"("ScrollUnlockTutorialAction": {"targetKey": "open"})"),
                             R"({"name": "Gate", "components": {"DisableIfTutorialCompleted": {}},
                                 "children": [{"name": "Note"}]})")),
        Tutorial("again", "", R"([{"name": "Gate", "components": {"DisableIfTutorialCompleted": {}},
                                 "children": [{"name": "Note"}]}])")));
    // Completion is set before the run, which is the one difference that makes the gate of "again"
    // hide its child while that of "edits" keeps it.
    Brain("again")->SetCompleted();
    // Emptied first, so that the message matched below can only stem from this run.
    logged.clear();
    Run("edits");
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("'bare' has no scroll view")))
        << "a target without a scroll view is reported, and the tutorial goes on";
    // No frame is run between the command and these checks, so the steps do their work and hand
    // over within the command itself.
    EXPECT_FALSE(Find("Goes")->activeSelf());
    EXPECT_FALSE(Find<Engine::ScrollView>("List/View")->enabled());
    EXPECT_TRUE(Find<Engine::ScrollView>("Open/View")->enabled());
    // Reads the object's own flag, and the tutorial is already stored as finished by now. The gate
    // thus decides when it is reached and does not hide its child afterwards.
    EXPECT_TRUE(Find("edits/Steps/Gate/Note")->activeSelf()) << "shown while the tutorial is not finished";
    EXPECT_TRUE(Stored("edits"));

    Run("again");
    EXPECT_FALSE(Find("again/Steps/Gate/Note")->activeSelf()) << "hidden once it has been finished";
}

TEST_F(TutorialActionsTest, PressingPlayInTheMenuEndsAStepThatWaitsForTheLevel) {
    LoadTutorials(
        fmt::format("{}, {}", Lamp("a"),
                    Tutorial("play", "",
                             fmt::format("[{}, {}]", Step("Level", R"("WaitForLevelLoadingTutorialAction": {})"),
                                         EnableStep("a")))));
    Run("play");
    // The loading screen of start-up fades out over the menu first.
    RunFor(2);
    // Two seconds in the menu must not end the step; otherwise the tap below would prove nothing.
    ASSERT_FALSE(IsLit("a"));
    // The tap needs a point on the screen, so the centre of the button's rectangle is converted
    // out of the button's own space.
    const Engine::Ref<Engine::RectTransform> play =
        Find("Main Menu/Start Button")->transform().As<Engine::RectTransform>();
    Tap(Engine::Vector2(play->TransformPoint({play->rect().center(), 0})));
    ASSERT_TRUE(RunUntil([] { return IsLit("a"); }, 2));
    EXPECT_TRUE(Stored("play")) << "the request is heard before the loader takes it";
    // The level must still load, which shows that the step only listens to the request and does
    // not use it up. The game state is tested for presence first, because it is read on each poll
    // while the game changes over.
    ASSERT_TRUE(
        RunUntil([] { return meta().hasGameState() && meta().gameState().current == GameState::Gameplay; }, 10));
}

} // namespace
