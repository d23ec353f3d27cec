/*
 * Drives the turn clock, health and status effects of the booted game by writing components into
 * the shared game context, stepping frames and reading back what the running systems made of them.
 * A write takes effect when frames run, so the tests step at least one frame between a change and
 * the check of its outcome. The first fixture enters play and offers the clock helpers; the second
 * does the same on a copy of the content, which lets its tests load small scenes with views that
 * follow the clock. Tests that place the clock in the enemies' states by hand mostly stop the
 * enemy systems first, because these would otherwise progress it too.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/CombatClock/Views/CombatClockViews.h"
#include "_Game/Sources/Features/Enemies/EnemySystem.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <algorithm>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace {

/// The booted game in play, with its turn clock, health and status effects run by the real pipelines.
class CombatTest : public GameTest {
protected:
    // Booting has to finish before the service is resolved from the Core container and play is
    // entered. The closing frame lets the systems answer the new state, so a test body starts with
    // the clock already at PlayerRun with None before it.
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        gameState = &Engine::SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>();
        gameState->SetState(GameState::Gameplay);
        RunFrames(1);
    }

    static GameContext& game() { return Contexts::sharedInstance().game(); }

    // The current state comes first and the previous one second, the order in which the
    // expectations build their pairs.
    static std::pair<CombatClockState, CombatClockState> Clock() {
        return {game().combatClock().current, game().combatClock().previous};
    }

    // The requests are all made before the one frame runs, so two of them test that the clock
    // takes both steps in that frame: from EnemyKilledCheck it passes EnemyMove and ends at
    // EnemyAttack. With 0 requests this just runs a frame, which shows what the turn does by
    // itself.
    void Progress(int requests) {
        for (int i = 0; i < requests; ++i) {
            game().combatClock().ProgressClock(Contexts::sharedInstance());
        }
        RunFrames(1);
    }

    /// Leaves the clock's table alone: the enemies' turns would move it on by themselves.
    static void HoldEnemyTurns() {
        // The enemy systems are found by type among the members of the variable step pipeline; the
        // cast gives null for the other members, which keep running. Nothing here switches the
        // systems on again.
        for (const auto& member :
             Engine::SceneContainer::Of("Core").Resolve<Kelmaro::VariableStepSystems>().members()) {
            if (auto* enemies = dynamic_cast<Kelmaro::EnemySystem*>(member.get())) {
                enemies->DeactivateReactiveSystems();
            }
        }
    }

    // Counts over the whole log gathered so far, boot and entry into play included, so callers
    // take a count beforehand and compare with it.
    size_t ClockLines() const {
        return static_cast<size_t>(std::ranges::count_if(
            logged, [](const std::string& line) { return line.find("New Clock state:") != std::string::npos; }));
    }

    // Borrowed from the Core container, not owned. It is null until SetUp has booted the game.
    Kelmaro::GameStateService* gameState = nullptr;
};

// The first check reads the outcome of the entry made in SetUp. Then the previous state is changed
// to PlayerRun and Gameplay is set again while already in play: None coming back shows that
// setting the same state once more still restarts the clock.
TEST_F(CombatTest, EnteringPlayStartsTheClockBetweenWavesWhateverItStoodAt) {
    EXPECT_EQ(Clock(), std::pair(CombatClockState::PlayerRun, CombatClockState::None));
    game().ReplaceCombatClock(CombatClockState::PlayerRun, CombatClockState::PlayerRun);
    gameState->SetState(GameState::Gameplay);
    RunFrames(1);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::PlayerRun, CombatClockState::None));
}

TEST_F(CombatTest, EachRequestMovesTheClockOneStepOfTheTurn) {
    HoldEnemyTurns();
    using S = CombatClockState;
    // One row of the turn table: the state to start from, the requests to make, and the clock
    // expected after one frame.
    struct Case {
        S from;
        int requests;
        S current;
        S previous;
        /// Steps that the turn takes by itself.
        int ownSteps = 0;
    };
    // Rows that arrive at PlayerAttack expect to find it still standing, although no enemy exists.
    // The turn's own step does not fall in the frame of arrival, and the next row overwrites the
    // clock before another frame runs.
    for (const Case& step :
         {Case{S::ShurikenSpin, 1, S::ShurikenFly, S::ShurikenSpin},
          Case{S::ShurikenFly, 1, S::ItemPick, S::ShurikenFly}, Case{S::ItemPick, 1, S::PlayerAttack, S::ItemPick},
          // With no enemy standing, the player's turn ends by itself.
          Case{S::PlayerAttack, 0, S::EnemyKilledCheck, S::PlayerAttack, 1},
          Case{S::EnemyKilledCheck, 1, S::EnemyMove, S::EnemyKilledCheck},
          Case{S::EnemyMove, 1, S::EnemyAttack, S::EnemyMove}, Case{S::EnemyAttack, 1, S::PlayerAttack, S::EnemyAttack},
          Case{S::PlayerRun, 1, S::ShurikenSpin, S::PlayerRun},
          Case{S::EnemyKilledCheck, 2, S::EnemyAttack, S::EnemyMove}, Case{S::PerkPick, 1, S::None, S::PerkPick},
          Case{S::None, 1, S::PlayerRun, S::None}}) {
        // Starting with None as the previous state means that any other previous state found
        // afterwards was written by the step itself.
        game().ReplaceCombatClock(step.from, S::None);
        const size_t linesBefore = ClockLines();
        Progress(step.requests);
        EXPECT_EQ(Clock(), std::pair(step.current, step.previous)) << int(step.from) << " x" << step.requests;
        // A step logs one line, while placing the clock directly logs none. Two requests therefore
        // give 2 lines, and the PlayerAttack row gives 0 + 1 = 1.
        EXPECT_EQ(ClockLines() - linesBefore, static_cast<size_t>(step.requests + step.ownSteps)) << int(step.from);
    }
    // The table leaves the clock at PlayerRun, so it is placed again to check the exact wording of
    // the line, which must also be the last thing logged in that frame.
    game().ReplaceCombatClock(S::ShurikenSpin, S::None);
    Progress(1);
    EXPECT_EQ(logged.back(), "New Clock state: ShurikenFly");
}

TEST_F(CombatTest, AnOverrideDecidesTheNextStepOnceAndIsThenGone) {
    game().ReplaceCustomCombatClockRequest(CombatClockState::ShurikenSpin);
    RunFrames(2);
    EXPECT_TRUE(game().hasCustomCombatClockRequest()) << "an override waits for a progression";
    // From ShurikenFly the ordinary next step is ItemPick, so arriving at ShurikenSpin can come
    // only from the override. The second progression then follows the table again, to ShurikenFly.
    game().ReplaceCombatClock(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin);
    Progress(1);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::ShurikenSpin, CombatClockState::ShurikenFly));
    EXPECT_FALSE(game().hasCustomCombatClockRequest());
    Progress(1);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin));
}

TEST_F(CombatTest, RequestsWhileThePlayerIsDeadOrOutsidePlayAreDropped) {
    HoldEnemyTurns();
    game().ReplaceCombatClock(CombatClockState::EnemyAttack, CombatClockState::EnemyMove);
    const GameEntity player = game().CreateEntity();
    player.isPlayer(true);
    player.isKilled(true);
    // Taken once for both halves of the test: neither the request made with a dead player nor the
    // one made in the main menu may log a step.
    const size_t linesBefore = ClockLines();
    Progress(1);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::EnemyAttack, CombatClockState::EnemyMove));

    player.isKilled(false);
    gameState->SetState(GameState::MainMenu);
    Progress(1);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::EnemyAttack, CombatClockState::EnemyMove));
    EXPECT_EQ(ClockLines(), linesBefore);
    gameState->SetState(GameState::Gameplay);
    RunFrames(1);
    // Entering play has put the clock back to PlayerRun, so EnemyAttack is placed again. Two
    // frames without a new request would reveal a dropped one that had been kept, since it would
    // move the clock to PlayerAttack.
    game().ReplaceCombatClock(CombatClockState::EnemyAttack, CombatClockState::EnemyMove);
    RunFrames(2);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::EnemyAttack, CombatClockState::EnemyMove)) << "nothing was kept";

    Progress(1);
    EXPECT_EQ(Clock(), std::pair(CombatClockState::PlayerAttack, CombatClockState::EnemyAttack))
        << "a revived player's fresh request moves the clock on";
}

TEST_F(CombatTest, AnEnemyAtNoHealthIsKilledAndCountedOnceThePlayerIsLeftForItsDeathScene) {
    const GameEntity first = game().CreateEntity();
    const GameEntity second = game().CreateEntity();
    for (const GameEntity& enemy : {first, second}) {
        enemy.isEnemy(true);
        enemy.ReplaceMaxHealth(10);
        enemy.ReplaceHealth(10);
    }
    const GameEntity player = game().CreateEntity();
    player.isPlayer(true);
    player.ReplaceMaxHealth(20);
    player.ReplaceHealth(0);
    // Neither player nor enemy, and below zero rather than at it: it must die without adding to
    // the count of killed enemies.
    const GameEntity crate = game().CreateEntity();
    crate.ReplaceHealth(-3);
    RunFrames(1);
    EXPECT_FALSE(first.isKilled());
    EXPECT_FALSE(player.isKilled()) << "the player is marked after its death has been shown";
    EXPECT_TRUE(crate.isKilled()) << "any character but the player dies at once";
    EXPECT_FALSE(game().hasKilledEnemies()) << "only enemies are counted";

    first.ReplaceHealth(0);
    RunFrames(1);
    EXPECT_TRUE(first.isKilled());
    // The count does not exist until the first enemy dies, so its presence is asserted before its
    // value is read.
    ASSERT_TRUE(game().hasKilledEnemies());
    EXPECT_EQ(game().killedEnemies().value, 1);

    // Writing 0 again is a fresh health change on an enemy already killed. Together with the
    // second enemy's death the count must go from 1 to 2, not to 3.
    first.ReplaceHealth(0);
    second.ReplaceHealth(-4);
    RunFrames(1);
    EXPECT_TRUE(second.isKilled());
    EXPECT_EQ(game().killedEnemies().value, 2) << "a dead enemy hit again is not counted again";
}

/// The same, on a copy of the content, so that a test may add a scene with characters of its own.
class CombatSceneTest : public CombatTest {
protected:
    // The copy must be in place before the base SetUp boots the game.
    void SetUp() override {
        UseCopyOfShippedContent();
        CombatTest::SetUp();
    }
};

TEST_F(CombatSceneTest, ThePlayersHurtLookFollowsEveryChangeOfItsHealth) {
    LoadScene(R"([{"name": "HurtFighter", "components": {"Animator": {"controller": {"type": "AnimatorController",
        "parameters": [{"name": "HurtAmount", "kind": "Float"}], "layers": [{"states": [{"name": "Idle"}]}]}}}}])",
              "Fight");
    RunFrames(1);
    const Engine::Ref<Engine::Animator> animator = Find<Engine::Animator>("HurtFighter");
    const GameEntity player = game().CreateEntity();
    player.isPlayer(true);
    player.ReplaceAnimator(animator);
    RunFrames(1); // the arriving player is given the health of its progress first
    player.ReplaceMaxHealth(20);
    // The expected amount is the share of health lost: with 15 of 20 left it is 1 - 15/20 = 0.25,
    // at full health 0 and at no health 1. Going up to 20 and then down to 0 covers changes in
    // both directions.
    for (const auto& [health, hurt] : {std::pair{15, 0.25f}, std::pair{20, 0.0f}, std::pair{0, 1.0f}}) {
        player.ReplaceHealth(health);
        RunFrames(1);
        EXPECT_EQ(animator->GetFloat("HurtAmount"), hurt) << health;
    }
}

TEST_F(CombatSceneTest, ChildrenShowOnlyInTheirClockStatesInEveryRun) {
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Shop Lights", "components": {"EnableAllChildrenOnCombatClock": {"states": ["ItemPick",
                   "EnemyAttack"]}}, "children": [{"name": "Left"}, {"name": "Right"}]},
                  {"name": "Never", "components": {"EnableAllChildrenOnCombatClock": {}},
                   "children": [{"name": "Hidden"}]}])",
              "Lights");
    // The first value is true only when both lights are on. The second belongs to an object that
    // lists no clock states, whose child is expected to stay hidden throughout.
    const auto shown = [] {
        return std::pair(Find("Shop Lights/Left")->activeSelf() && Find("Shop Lights/Right")->activeSelf(),
                         Find("Never/Hidden")->activeSelf());
    };
    EXPECT_EQ(shown(), std::pair(false, false)) << "loaded during play, the views apply the clock at once";
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    RunFrames(1);
    EXPECT_EQ(shown(), std::pair(true, false));
    // Each run leaves play, empties the game context and enters play again with the same scene
    // objects still loaded, so the views must go on following the clock after a reset.
    for (int run = 0; run < 2; ++run) {
        gameState->SetState(GameState::MainMenu);
        RunFrames(1);
        game().Reset();
        gameState->SetState(GameState::Gameplay);
        RunFrames(1);
        EXPECT_EQ(shown(), std::pair(false, false)) << "the clock between waves applies at once, run " << run;
        HoldEnemyTurns();
        // Moves between two listed states, then to an unlisted one and back, so the children must
        // stay on, go off and come on again.
        for (const auto& [state, expected] :
             {std::pair{CombatClockState::ItemPick, true}, std::pair{CombatClockState::EnemyAttack, true},
              std::pair{CombatClockState::EnemyMove, false}, std::pair{CombatClockState::ItemPick, true}}) {
            game().ReplaceCombatClock(state, CombatClockState::None);
            RunFrames(1);
            EXPECT_EQ(shown(), std::pair(expected, false)) << int(state) << ", run " << run;
        }
        game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::None);
        RunFrames(1);
    }
}

TEST_F(CombatSceneTest, TheCameraTakesOverAMomentAfterItsClockStatesAndGoesBackToItsDefaultOutsidePlay) {
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                  {"name": "Shop Camera", "components": {"VirtualCamera": {"priority": 7},
                   "EnableUIOnCombatClock": {"_clockStates": ["ItemPick"], "DefaultCMPriorityValue": 3,
                   "Delay": 0.5}}}])",
              "Cameras");
    const Engine::Ref<Engine::VirtualCamera> camera = Find<Engine::VirtualCamera>("Shop Camera");
    HoldEnemyTurns();
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    // Just longer than the delay of 0.5 seconds set in the scene.
    RunFor(0.6);
    EXPECT_EQ(camera->priority(), Kelmaro::EnableUIOnCombatClock::CameraPriorityEnabled)
        << "loaded during play, it follows the clock";
    gameState->SetState(GameState::MainMenu);
    RunFrames(1);
    // The default is the 3 given to the clock view, not the priority of 7 that the camera itself
    // was loaded with.
    EXPECT_EQ(camera->priority(), 3) << "outside play the default stands at once";
    game().Reset(); // as the return to the menu does
    gameState->SetState(GameState::Gameplay);
    // Twice the delay, so that a change scheduled on entering play would have come due by now.
    RunFor(1.0);
    EXPECT_EQ(camera->priority(), 3) << "entering play applies nothing by itself";

    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    // The two waits fall on either side of the delay: at 0.4 seconds the camera still has its
    // default, at 0.6 it has taken over.
    RunFor(0.4);
    EXPECT_EQ(camera->priority(), 3) << "the camera waits for its delay";
    RunFor(0.2);
    EXPECT_EQ(camera->priority(), Kelmaro::EnableUIOnCombatClock::CameraPriorityEnabled);

    // Three changes one frame apart, off, on and off again, all come within a single delay. The
    // wait of 0.7 seconds outlasts the delay of each, so an ItemPick still pending from the middle
    // would have had time to act.
    game().ReplaceCombatClock(CombatClockState::EnemyMove, CombatClockState::ItemPick);
    RunFrames(1);
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::EnemyMove);
    RunFrames(1);
    game().ReplaceCombatClock(CombatClockState::EnemyAttack, CombatClockState::ItemPick);
    RunFor(0.7);
    EXPECT_EQ(camera->priority(), Kelmaro::EnableUIOnCombatClock::CameraPriorityDisabled)
        << "after quick changes the last one decides";

    // Play ends one frame after the change, while its delay is still running. The default must
    // return at once and still stand after 0.7 seconds, when the delay has passed.
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::EnemyAttack);
    RunFrames(1);
    gameState->SetState(GameState::GameOver);
    RunFrames(1);
    EXPECT_EQ(camera->priority(), 3);
    RunFor(0.7);
    EXPECT_EQ(camera->priority(), 3) << "a change that comes due after play has ended changes nothing";
}

TEST_F(CombatTest, StatusEffectsAgeOnceEachTimeTheClockLeavesThePlayersAttack) {
    Kelmaro::StatusEffectConfig burn;
    burn.name("Burn");
    // Longer than the single turn played here, so the effect is still in the list when its counter
    // is read.
    burn.duration = 3;
    const GameEntity bearer = game().CreateEntity();
    bearer.ReplaceStatusEffects({Kelmaro::StatusEffect{burn, 0}});
    // An enemy stands, so that the player's turn is under way rather than over at once.
    game().CreateEntity().isEnemy(true);
    // Three frames spent inside the player's attack must leave the counter at 0. Leaving for
    // EnemyKilledCheck raises it to 1, and the frames after that must not raise it again.
    game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
    RunFrames(3);
    EXPECT_EQ(bearer.statusEffects().value.at(0).durationCounter, 0);
    game().ReplaceCombatClock(CombatClockState::EnemyKilledCheck, CombatClockState::PlayerAttack);
    RunFrames(3);
    EXPECT_EQ(bearer.statusEffects().value.at(0).durationCounter, 1);
    RunFrames(3);
    EXPECT_EQ(bearer.statusEffects().value.at(0).durationCounter, 1) << "once per turn, not per step";
}

} // namespace
