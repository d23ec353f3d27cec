/*
 * Checks when a tutorial starts, is refused, is cancelled, is stored as finished and is armed
 * again. Scenes are written as JSON and loaded; state changes, level results, console commands or
 * direct calls then drive the brains, and the tests read the current tutorial, the lamps and the
 * stored flags. One tutorial runs at a time, and that claim is kept in the Game context, which is
 * itself reset on the way back to the menu. Finishing stores a tutorial, cancelling does not, and
 * a stored level tutorial can lose its mark again through a lost level or a new level request.
 */
#include "Tests/Play/TutorialTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"

using Kelmaro::GameResult;
using Kelmaro::GameState;

namespace {

// Adds nothing to the base fixture; it exists so that these tests are grouped and reported under a
// suite of their own.
class TutorialBrainTest : public TutorialTest {};

TEST_F(TutorialBrainTest, ALevelTutorialRunsTheStepsForTheMouseAndOnlyALostLevelRearmsIt) {
    // Each lamp stands for one input filter. With a mouse as input, "a" has no filter and runs,
    // "b" asks for touch and is skipped, "c" asks for the mouse and runs, "d" excludes touch and
    // runs, "e" excludes the mouse and is skipped. "f" belongs to the next level, so its tutorial
    // must not start at all.
    LoadTutorials(fmt::format(
        "{}, {}, {}, {}, {}, {}, {}, {}", Lamp("a"), Lamp("b"), Lamp("c"), Lamp("d"), Lamp("e"), Lamp("f"),
        Tutorial("first", LevelTrigger(),
                 fmt::format("[{}, {}, {}, {}, {}]", EnableStep("a"),
                             EnableStep("b", R"("targetInput": "TouchScreen")"),
                             EnableStep("c", R"("targetInput": "Mouse")"),
                             EnableStep("d", R"("notFor": true, "targetInput": "TouchScreen")"),
                             EnableStep("e", R"("notFor": true, "targetInput": "Mouse")"))),
        Tutorial("later",
                 fmt::format(R"("LevelTutorialTrigger": {{"zoneNumber": {}, "levelNumber": {}}})", zone, level + 1),
                 fmt::format("[{}]", EnableStep("f")))));
    EXPECT_FALSE(Find("first/Steps")->activeSelf()) << "the roots are closed while the tutorial is idle";
    EXPECT_FALSE(Find("first/Ui")->activeSelf());

    Enter(GameState::MainMenu);
    EXPECT_FALSE(IsLit("a")) << "a level tutorial waits for its level";

    // Cleared just before the level begins, so that the flag found set further down was raised in
    // this stretch.
    meta().flagSaveRequest(false);
    Enter(GameState::Gameplay);
    EXPECT_TRUE(IsLit("a"));
    EXPECT_FALSE(IsLit("b")) << "a step for touch screens is skipped";
    EXPECT_TRUE(IsLit("c"));
    EXPECT_TRUE(IsLit("d")) << "a step for all but touch screens runs";
    EXPECT_FALSE(IsLit("e"));
    EXPECT_FALSE(IsLit("f")) << "the tutorial of another level stays idle";
    EXPECT_TRUE(Stored("first"));
    EXPECT_FALSE(Stored("later"));
    EXPECT_TRUE(meta().flagSaveRequest());
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(game().hasCurrentTutorialAction());
    // Finishing closes the roots again, which returns the tutorial to the idle state checked at
    // the top.
    EXPECT_FALSE(Find("first/Steps")->activeSelf());

    Result(GameResult::Failure);
    EXPECT_FALSE(Stored("first")) << "losing the level re-arms its tutorial";
    // The lamp is still lit from the first run. Switching it off by hand makes the next check
    // depend on a second run.
    Find("Lamp a")->SetActive(false);
    Enter(GameState::Gameplay);
    EXPECT_TRUE(IsLit("a")) << "the second attempt runs it again";
    EXPECT_TRUE(Stored("first"));

    // The order matters: the win comes first, and the loss after it must no longer remove the
    // stored mark, although a loss alone did so above.
    Result(GameResult::Success);
    Result(GameResult::Failure);
    EXPECT_TRUE(Stored("first")) << "a won level ends the re-arming";
}

TEST_F(TutorialBrainTest, AMenuTutorialNeverRearmsAndWaitsForTheGameToKnowItsLevel) {
    LoadTutorials(
        fmt::format("{}, {}", Lamp("a"), Tutorial("menu", MenuTrigger(), fmt::format("[{}]", EnableStep("a")))));
    // Taken as a copy and not as a reference, because the component is removed on the next line
    // and its number and config are needed to put it back.
    const Kelmaro::CurrentZoneComponent where = meta().currentZone();
    meta().RemoveCurrentZone();
    Enter(GameState::MainMenu);
    EXPECT_FALSE(IsLit("a")) << "before the game knows its zone no menu tutorial starts";
    EXPECT_FALSE(Stored("menu"));

    meta().ReplaceCurrentZone(where.number, where.config);
    // The same state is entered a second time, since the trigger acts on the entry and not on the
    // zone becoming known.
    Enter(GameState::MainMenu);
    EXPECT_TRUE(IsLit("a"));
    // A lost level takes the mark from a level tutorial, but this one has a menu trigger and keeps
    // it. Only the console command below clears it.
    Result(GameResult::Failure);
    EXPECT_TRUE(Stored("menu"));

    EXPECT_TRUE(Engine::Commands().Execute("ResetTutorial menu"));
    EXPECT_FALSE(Stored("menu"));
}

TEST_F(TutorialBrainTest, AGameStateChangeCancelsUnlessTheTutorialSurvivesThatState) {
    const std::string panel =
        R"([{"name": "Panel", "components": {"RectTransform": {"stretch": 0}, "CanvasGroup": {}, "Image": {}}}])";
    const std::string steps = R"([{"name": "Show", "components": {"ShowUITutorialAction": {"ui": "../../Ui/Panel"}}},
                                  {"name": "Wait", "components": {"WaitForClickTutorialAction": {}}}])";
    // Both tutorials have the same steps and panel and differ only in the brain fields, so any
    // difference in how they take a state change comes from those fields.
    LoadTutorials(fmt::format("{}, {}", Tutorial("plain", "", steps, panel),
                              Tutorial("lasting", "", steps, panel,
                                       R"("multiGameStateTutorial": true, "doNotCancelOnStates": ["Gameplay"])")));
    int finished = 0;
    // The event also fires when a tutorial is cancelled, as the count of 1 below shows. Listeners
    // cannot take it as proof of completion and have to look at the stored mark.
    Brain("plain")->onFinished.Add([&finished] { ++finished; });

    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial plain"));
    // Long enough for the Show step to hand over, so the cancel hits a tutorial that is waiting
    // for a click and has a panel to take back.
    RunFor(0.2);
    ASSERT_EQ(Current(), "plain");
    Enter(GameState::MainMenu);
    EXPECT_EQ(Current(), "") << "entering the state it is in already cancels it too";
    EXPECT_FALSE(game().hasCurrentTutorialAction());
    EXPECT_FALSE(Brain("plain")->IsRunning());
    EXPECT_FALSE(Stored("plain")) << "a cancelled tutorial is not remembered";
    EXPECT_FALSE(Find("plain/Ui")->activeSelf());
    EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("plain/Ui/Panel")->alpha, 0);
    EXPECT_EQ(finished, 1);

    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial plain"));
    Enter(GameState::Gameplay);
    EXPECT_EQ(Current(), "");

    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial lasting"));
    Enter(GameState::Gameplay);
    EXPECT_EQ(Current(), "lasting") << "it survives entering a state of its list";
    // GameOver is not in the list of "lasting", so surviving one state does not protect it from
    // others.
    Enter(GameState::GameOver);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(Stored("lasting"));

    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial plain"));
    // "Test" is the scene that LoadTutorials uses when no name is given. Unloading it destroys the
    // running brain, which has to give up its place as current tutorial on the way out.
    Unload("Test");
    EXPECT_FALSE(game().hasCurrentTutorial()) << "a tutorial unloaded while it runs gives way to later ones";
}

TEST_F(TutorialBrainTest, OfTwoTutorialsTriggeredTogetherTheFirstRunsAndTheSecondReportsItsRefusal) {
    const std::string steps = R"([{"name": "Wait", "components": {"WaitForClickTutorialAction": {}}}])";
    // The two differ only in key and in their place in the scene, so it is the order that decides
    // which of them runs.
    LoadTutorials(fmt::format("{}, {}", Tutorial("one", MenuTrigger(), steps), Tutorial("two", MenuTrigger(), steps)));
    int refused = 0;
    Brain("two")->onFinished.Add([&refused] { ++refused; });
    Enter(GameState::MainMenu);
    EXPECT_EQ(Current(), "one");
    EXPECT_FALSE(Brain("two")->IsRunning());
    // A refusal is reported through the same event as an end, so code that waits for onFinished is
    // not left hanging by a tutorial that never began.
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(Find("two/Steps")->activeSelf());
}

TEST_F(TutorialBrainTest, AMenuTutorialBegunOnTheReturnFromALevelStillRunsAfterTheGameContextIsReset) {
    // Waits for 30 seconds, far longer than the 5 allowed for the reset below, so the step cannot
    // end by itself in the meantime.
    const std::string steps = R"([{"name": "Hold", "components": {"WaitTutorialAction": {"time": 30}}}])";
    LoadTutorials(fmt::format("{}, {}", Tutorial("menu", MenuTrigger(), steps), Tutorial("other", "", steps)));
    Enter(GameState::Gameplay);
    Enter(GameState::GameOver);
    // Remembered before the return to the menu. Creation indices start again with a fresh context,
    // so a smaller index later on is the sign that the reset has happened.
    const int created = game().creationIndex();
    Enter(GameState::MainMenu);
    // The tutorial starts at once on entering the menu, which is before the reset. Its claim is
    // therefore made in a context that is about to be emptied and must be present again
    // afterwards.
    ASSERT_EQ(Current(), "menu");
    // Back in the menu, the level is taken down over a few frames and the Game context reset at the end.
    ASSERT_TRUE(RunUntil([&] { return game().creationIndex() < created; }, 5));
    RunFrames();
    ASSERT_TRUE(Brain("menu")->IsRunning());
    EXPECT_EQ(Current(), "menu") << "the running tutorial is still the current one";
    ASSERT_TRUE(game().hasCurrentTutorialAction());
    EXPECT_EQ(game().currentTutorialAction().value->name(), "Hold");

    int refused = 0;
    Brain("other")->onFinished.Add([&refused] { ++refused; });
    // Calls the brain directly, past triggers and console, so the refusal must come from
    // BeginTutorial itself finding another tutorial current.
    Brain("other")->BeginTutorial({});
    EXPECT_EQ(refused, 1) << "one tutorial at a time, also after the reset";
    EXPECT_FALSE(Brain("other")->IsRunning());
}

TEST_F(TutorialBrainTest, TheBrainHearsTheStartingStateAfterItsTriggerOnlyWhenWrittenAfterIt) {
    // triggerFirst sets the order in which the two components are written, and runs tells whether
    // the tutorial outlives the state change that started it.
    struct Row {
        const char* name;
        bool triggerFirst;
        const char* brainFields;
        bool runs;
    };
    // Written first, the brain hears the state while nothing runs, and the trigger then starts the
    // tutorial. Written second, it hears the same state after the start and cancels what the
    // trigger has just begun, unless MainMenu is in its list.
    const Row rows[] = {
        {"BrainFirst", false, "", true},
        {"TriggerFirst", true, "", false},
        {"TriggerFirstSurviving", true, R"("multiGameStateTutorial": true, "doNotCancelOnStates": ["MainMenu"])", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string steps = R"([{"name": "Wait", "components": {"WaitTutorialAction": {"time": 0.5}}}])";
        // The separating comma is written only when there are extra fields, since a trailing one
        // would break the JSON.
        const std::string brain =
            fmt::format(R"("TutorialBrain": {{"uniqueKey": "{0}", "stepsRoot": "./Steps", "uiRoot": "./Ui"{1}}})",
                        row.name, std::string(row.brainFields).empty() ? "" : std::string(", ") + row.brainFields);
        const std::string components = row.triggerFirst ? MenuTrigger() + ", " + brain : brain + ", " + MenuTrigger();
        // The object is spelled out here because the order of its components is the very thing
        // under test.
        LoadTutorials(fmt::format(R"({{"name": "{}", "components": {{{}}},
            "children": [{{"name": "Steps", "children": {}}}, {{"name": "Ui"}}]}})",
                                  row.name, components, steps),
                      row.name);
        Enter(GameState::MainMenu);
        EXPECT_EQ(Current(), row.runs ? row.name : "");
        // Longer than the 0.5 seconds of the step, so a tutorial that was started has finished and
        // is stored, while a cancelled one leaves no mark.
        RunFor(0.7);
        EXPECT_EQ(Stored(row.name), row.runs);
        EXPECT_EQ(Current(), "");
        Unload(row.name);
    }
}

TEST_F(TutorialBrainTest, StoringATutorialNeverWithdrawsASaveThatWasAskedFor) {
    LoadTutorials(Tutorial("kept", "", "[]"));
    meta().flagSaveRequest(false);
    // The last argument forces a save. Without it, storing the value the tutorial already has asks
    // for none.
    onboarding().SetTutorialFinished("kept", false, false);
    EXPECT_FALSE(meta().flagSaveRequest());
    onboarding().SetTutorialFinished("kept", false, true);
    EXPECT_TRUE(meta().flagSaveRequest()) << "forced";

    onboarding().SetTutorialFinished("kept", true, false);
    EXPECT_TRUE(onboarding().IsTutorialFinished("kept"));
    // Stands for a request made elsewhere. The next call does change the stored value, from true
    // to false, and may add a request but must not clear this one.
    meta().flagSaveRequest(true);
    onboarding().SetTutorialFinished("kept", false, false);
    EXPECT_TRUE(meta().flagSaveRequest()) << "another feature's save stays asked for";
    EXPECT_FALSE(onboarding().IsTutorialFinished("kept"));

    Brain("kept")->SetCompleted();
    meta().flagSaveRequest(true);
    Brain("kept")->SetNotCompleted();
    EXPECT_TRUE(meta().flagSaveRequest());
    EXPECT_FALSE(Stored("kept"));
}

TEST_F(TutorialBrainTest, ALevelRequestAfterAnUnfinishedAttemptRearmsTheTutorial) {
    LoadTutorials(
        fmt::format("{}, {}", Lamp("a"), Tutorial("first", LevelTrigger(), fmt::format("[{}]", EnableStep("a")))));
    // The tutorial finishes while the level is neither won nor lost, so no result plays a part in
    // what follows.
    Enter(GameState::Gameplay);
    ASSERT_TRUE(Stored("first"));

    // The level counts as in play, so the request is heard and then ignored by the level loader.
    ASSERT_TRUE(core().Resolve<Kelmaro::DungeonService>().TryClaimLevel());
    input().isLoadDungeonRequest(true);
    RunFor(0.1);
    EXPECT_FALSE(input().isLoadDungeonRequest()) << "the loader took the request";
    // The loader clears the flag within the same 0.1 seconds, so the brain has to see it earlier
    // in the frame. Changing that order would leave the tutorial stored.
    EXPECT_FALSE(Stored("first")) << "the brain heard the request before it was taken";
}

TEST_F(TutorialBrainTest, TargetsRegisterByKeyAndAStepWithoutItsTargetWarnsAndHandsOver) {
    EXPECT_TRUE(meta().hasTutorialTargetsRegistry()) << "the registry is there from start-up";
    // "One" and "Two" claim the same key, and "Two" also names "One" as its target, so
    // registration and the transform it leads to can be told apart.
    LoadTutorials(fmt::format(R"({}, {{"name": "One", "components": {{"TutorialTarget": {{"key": "x"}}}}}},
        {{"name": "Two", "components": {{"TutorialTarget": {{"key": "x", "target": "../One"}}}}}},
        {{"name": "Nameless", "components": {{"TutorialTarget": {{"key": ""}}}}}}, {})",
                              Lamp("a"),
                              Tutorial("lost", "", fmt::format("[{}, {}]", EnableStep("nowhere"), EnableStep("a")))));
    const Engine::Ref<Kelmaro::TutorialTarget> two = Find<Kelmaro::TutorialTarget>("Two");
    EXPECT_EQ(onboarding().GetTutorialTarget("x"), two) << "the later target of a key replaces the earlier";
    // The registered component is "Two", yet the transform it hands out is that of the object in
    // its target field.
    EXPECT_EQ(two->TargetTransform(), Find("One")->transform());
    EXPECT_FALSE(Find<Kelmaro::TutorialTarget>("Nameless")->IsRegistered());
    EXPECT_FALSE(onboarding().GetTutorialTarget(""));

    // "One" still exists with the same key, but the registry does not fall back to it: the key is
    // simply gone.
    Engine::Destroy(two->gameObject());
    RunFrames();
    EXPECT_FALSE(onboarding().GetTutorialTarget("x")) << "removing either target removes the key";

    logged.clear();
    ASSERT_TRUE(Engine::Commands().Execute("RunTutorial lost"));
    // The first step finds no target, logs a warning and hands over, so a missing target neither
    // stops the tutorial nor keeps it from being stored.
    EXPECT_TRUE(IsLit("a"));
    EXPECT_TRUE(Stored("lost"));
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("'nowhere'")));
}

TEST_F(TutorialBrainTest, TheConsoleListsTheTutorialsAndRunsOneWhateverItsState) {
    LoadTutorials(fmt::format("{}, {}, {}", Lamp("a"),
                              Tutorial("first", LevelTrigger(), fmt::format("[{}]", EnableStep("a"))),
                              Tutorial("menu", "", "[]")));
    logged.clear();
    EXPECT_TRUE(Engine::Commands().Execute("ListTutorials"));
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(
                            fmt::format("Level Tutorial Key: 'first' zone: {}, level {}", zone, level))));
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("Tutorial Key: 'menu'")));

    // Marked as finished and with no level entered, the tutorial would not be started by its
    // trigger. The lit lamp shows that the command runs it all the same.
    Brain("first")->SetCompleted();
    EXPECT_TRUE(Engine::Commands().Execute("RunTutorial first"));
    EXPECT_TRUE(IsLit("a")) << "the console skips the checks of a trigger";
    EXPECT_TRUE(onboarding().IsOnboardingLevel(zone, level));
    EXPECT_FALSE(onboarding().IsOnboardingLevel(zone, level + 1));
}

TEST_F(TutorialBrainTest, FinishingEveryTutorialFromTheConsoleStoresThemAndStartsTheGameAgain) {
    LoadTutorials(fmt::format("{}, {}", Tutorial("first", LevelTrigger(), "[]"), Tutorial("menu", "", "[]")));
    // Progress is set to 2 beforehand, so that reading 0 after the command shows it was put back
    // to the start and not merely untouched.
    storage().SetInt(Kelmaro::DungeonService::DungeonKey, 2);
    // Given without a key, the command applies to all tutorials. It also restarts the game, so the
    // checks wait for the boot to complete and read only what was stored.
    ASSERT_TRUE(Engine::Commands().Execute("FinishTutorial"));
    ASSERT_TRUE(RunUntilBooted());
    EXPECT_TRUE(Stored("first"));
    EXPECT_TRUE(Stored("menu"));
    EXPECT_EQ(storage().GetInt(Kelmaro::DungeonService::DungeonKey), 0);
    EXPECT_EQ(storage().GetInt(Kelmaro::DungeonService::ZoneKey), 1);
    EXPECT_FALSE(Engine::Scenes::Find("Test")) << "the restart unloaded every scene";
}

TEST_F(TutorialBrainTest, OnlyTheWaitingStepsThatSaySoLetThePlayerPlay) {
    // allows is the expected answer to whether the player may keep playing while this step waits.
    // The two WaitTutorialAction rows show that for this step a field decides.
    struct Row {
        const char* key;
        const char* step;
        bool allows;
    };
    const Row rows[] = {
        {"click", R"("WaitForClickTutorialAction": {})", false},
        {"won", R"("WaitForSuccessTutorialAction": {})", true},
        {"over", R"("WaitForSpecificGameStateChangeTutorialAction": {"state": "GameOver"})", true},
        {"held", R"("WaitTutorialAction": {"time": 60})", false},
        {"free", R"("WaitTutorialAction": {"time": 60, "allowGameplay": true})", true},
    };
    std::string tutorials;
    for (const Row& row : rows) {
        // The step is written twice, so each tutorial counts two actions; the sum at the end of
        // the test relies on that.
        tutorials += fmt::format(
            R"({}{})", tutorials.empty() ? "" : ", ",
            Tutorial(
                row.key, "",
                fmt::format(R"([{{"name": "Step", "components": {{{}}}}}, {{"name": "Two", "components": {{{}}}}}])",
                            row.step, row.step)));
    }
    LoadTutorials(tutorials);
    EXPECT_TRUE(onboarding().ShouldCurrentTutorialActionAllowGameplayInput()) << "no tutorial runs";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(Engine::Commands().Execute(fmt::format("RunTutorial {}", row.key)));
        EXPECT_EQ(onboarding().ShouldCurrentTutorialActionAllowGameplayInput(), row.allows);
        // Makes room for the next row, as only one tutorial can run at a time. A cancelled
        // tutorial is not stored, so these runs add nothing to the count below.
        Brain(row.key)->Cancel();
    }

    // The core scene's menu tutorial is behind this player, so its steps count from the start.
    const int shipped = Brain("Menu Tutorial")->ActionCount();
    EXPECT_EQ(onboarding().GetUniqueTutorialActionID(3), 3 + shipped);
    Brain("won")->SetCompleted();
    Brain("free")->SetCompleted();
    // Only "won" and "free" are finished, with two steps each. If the menu tutorial had 5 steps,
    // action 3 would first get 3 + 5 = 8 and now 8 + 2 + 2 = 12.
    EXPECT_EQ(onboarding().GetUniqueTutorialActionID(3), 3 + shipped + 2 + 2)
        << "offset by the steps of the finished ones";
}

} // namespace
