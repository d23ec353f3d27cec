/*
 * Checks how a booted game reacts over its steps and frames: state changes, settings flushes,
 * timers, stored components, the reset command, bubble counters and the haptic switch. Most tests
 * change a context or call a service, let steps or frames run, and then read the contexts, the
 * services or the flush count. Changes made between two steps are seen together by the next one,
 * so the place of each run call decides what a test proves. Where a value has to outlive the
 * running game, the test restarts it and looks again.
 */
#include "Tests/Play/BootedGameTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Injection/SceneContainer.h"
#include "_Game/Sources/Core/GameRestart.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Debug/Components/DebugComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Haptic/Services/HapticFeedbackServices.h"
#include "_Game/Sources/Features/Save/Systems/SaveComponentSystem.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaComponentsLookup.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

using Kelmaro::GameState;
using Kelmaro::GameStateService;

namespace {

/// The booted game, with the core scene's services at hand and its flushes of the settings store counted.
class GameFrameTest : public BootedGameTest {
protected:
    // The count goes back to zero on each attach, so a test that attaches again after a restart
    // counts from there.
    void Attach() override {
        BootedGameTest::Attach();
        flushes = 0;
        storage->Saving().Add(&_listener, [this] { ++flushes; });
    }

    int flushes = 0;

private:
    Engine::Lifetime _listener;
};

TEST_F(GameFrameTest, StartsInTheMainMenuOrInTheStoredStartState) {
    EXPECT_EQ(gameState->CurrentState(), GameState::MainMenu);
    EXPECT_EQ(gameState->PreviousState(), GameState::None);
    EXPECT_EQ(gameState->CurrentSubState(), Kelmaro::GameSubState::None);
    EXPECT_EQ(gameState->CurrentGameResult(), Kelmaro::GameResult::None);

    // The start state only matters when a game starts, hence the restart. The previous state is
    // None again afterwards, so Gameplay was entered as a first state and not as a change from the
    // main menu.
    gameState->SetStartState(GameState::Gameplay);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(gameState->CurrentState(), GameState::Gameplay);
    EXPECT_EQ(gameState->PreviousState(), GameState::None);
}

TEST_F(GameFrameTest, RequestsAreAppliedInOrderAndTheirEntitiesEndWithTheStep) {
    // Both state requests wait for the same step. The previous state tells them apart from a
    // single jump: had only the last one been applied, it would read MainMenu and not Gameplay.
    gameState->RequestStateChange(GameState::Gameplay);
    gameState->RequestStateChange(GameState::GameOver);
    gameState->RequestGameResultChange(Kelmaro::GameResult::Failure);
    RunSteps();

    EXPECT_EQ(gameState->CurrentState(), GameState::GameOver);
    EXPECT_EQ(gameState->PreviousState(), GameState::Gameplay);
    EXPECT_EQ(gameState->CurrentGameResult(), Kelmaro::GameResult::Failure);
    EXPECT_EQ(Contexts::sharedInstance().input().GetGroup(InputMatcher::GameStateChangeRequest()).count(), 0);
}

TEST_F(GameFrameTest, EnteringGameOverFlushesTheStoreOnceForEachEntry) {
    gameState->SetState(GameState::GameOver);
    RunSteps();
    EXPECT_EQ(flushes, 1);

    // Entering GameOver from GameOver also makes it its own previous state.
    gameState->SetState(GameState::GameOver);
    RunSteps();
    EXPECT_EQ(flushes, 2) << "setting the state in force enters it again";
    EXPECT_EQ(gameState->PreviousState(), GameState::GameOver);

    // The step sees only the last of the two calls, MainMenu, so the count stays at 2.
    gameState->SetState(GameState::GameOver);
    gameState->SetState(GameState::MainMenu);
    RunSteps();
    EXPECT_EQ(flushes, 2) << "a state left before a step ran was never entered";
}

TEST_F(GameFrameTest, SaveRequestsBetweenTwoStepsGiveOneFlushAndAWithdrawnOneNone) {
    // The request is a flag, so raising it twice before a step is the same as raising it once.
    meta().flagSaveRequest(true);
    meta().flagSaveRequest(true);
    RunSteps();
    EXPECT_EQ(flushes, 1);
    EXPECT_FALSE(meta().flagSaveRequest()) << "the request is withdrawn once handled";

    meta().flagSaveRequest(true);
    meta().flagSaveRequest(false);
    RunSteps();
    EXPECT_EQ(flushes, 1);
}

TEST_F(GameFrameTest, AGameTimeTimerWaitsWhileTheTimeScaleIsZero) {
    auto& timers = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::TimerService>();
    int scaledFired = 0;
    int realFired = 0;
    // Two timers of equal length: nothing is due after 0.4 s, and both are due once the total
    // reaches 0.6 s.
    timers.SetTimer(0.5f, [&] { ++scaledFired; });
    timers.SetSimulationTimer(0.5f, [&] { ++realFired; });

    RunFor(0.4);
    EXPECT_EQ(scaledFired + realFired, 0);
    RunFor(0.2);
    EXPECT_EQ(scaledFired, 1);
    EXPECT_EQ(realFired, 1);

    // One second at scale zero is ten times this timer's delay, so a timer that ignored the scale
    // would have fired. Once the scale is 1 again, 0.3 s is enough for the 0.1 s it still waits
    // for.
    timers.SetTimer(0.1f, [&] { ++scaledFired; });
    Engine::Time::timeScale(0.0f);
    RunFor(1.0);
    EXPECT_EQ(scaledFired, 1);
    Engine::Time::timeScale(1.0f);
    RunFor(0.3);
    EXPECT_EQ(scaledFired, 2);
}

/// Keeps a counter of the Meta context under a key of its own.
class SaveCounterSystem final
    : public Kelmaro::SaveComponentSystem<MetaEntity, Kelmar::DamageBubblesCollectedComponent> {
public:
    explicit SaveCounterSystem(Contexts& contexts) : SaveComponentSystem(contexts, contexts.meta(), "test.counter") {
        // Called here and not from a base constructor, where a virtual call could not reach the
        // GetComponentIDX below.
        BuildTrigger();
    }

private:
    int GetComponentIDX() const override { return MetaComponentsLookup::DamageBubblesCollected; }
};

TEST_F(GameFrameTest, AKeptComponentIsStoredWhileAnEntityHasItAndForgottenWhenNoneHas) {
    SaveCounterSystem system(Contexts::sharedInstance());
    // The system is made by hand, so the core container fills in its dependencies here, before the
    // first Execute.
    Engine::SceneContainer::Of("Core").Inject(system);
    // Reads through the storage and not from the entity, so it shows what was really kept. A
    // missing key gives a default component, whose count is 0.
    auto stored = [&] { return storage->GetObject<Kelmar::DamageBubblesCollectedComponent>("test.counter").count; };

    meta().SetDamageBubblesCollected(3);
    system.Execute();
    EXPECT_EQ(stored(), 3);
    EXPECT_TRUE(meta().flagSaveRequest());

    // Lowered by hand, so that the last expectation proves that the removal raises the request by
    // itself.
    meta().flagSaveRequest(false);
    meta().RemoveDamageBubblesCollected();
    system.Execute();
    EXPECT_EQ(stored(), 0) << "the key is gone, so the default answers";
    EXPECT_TRUE(meta().flagSaveRequest());
}

TEST_F(GameFrameTest, ResetGameWipesTheStoreButLeavesTheRunningGameAlone) {
    storage->SetInt("kel.test.coins", 40);
    // This save is the one flush counted below; a flush by the command would make it two.
    storage->Save();
    ASSERT_TRUE(Engine::Commands().Execute("ResetGame"));
    EXPECT_EQ(gameState->CurrentState(), GameState::MainMenu);
    EXPECT_EQ(flushes, 1) << "nothing is flushed by the command itself";

    // The key is looked up again in a freshly started game, which shows that the wipe lasts beyond
    // the running one.
    Kelmaro::RestartGame();
    ASSERT_TRUE(RunUntilBooted());
    Attach();
    EXPECT_FALSE(storage->HasKey("kel.test.coins"));
}

TEST_F(GameFrameTest, TheBubbleCountersAreZeroWhenAFightStartsAndAtEachPlayerAttack) {
    using Kelmaro::CombatClockState;
    // Five is merely a value other than zero, so that a reset can be seen.
    auto setCounters = [] {
        meta().ReplaceDamageBubblesCollected(5);
        meta().ReplaceHealthBubblesCollected(5);
    };
    auto counters = [] {
        return std::pair(meta().damageBubblesCollected().count, meta().healthBubblesCollected().count);
    };
    GameContext& game = Contexts::sharedInstance().game();

    setCounters();
    // The second argument is the state the clock comes from; None there marks the start of a
    // fight.
    game.ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::None);
    RunFrames(1);
    EXPECT_EQ(counters(), std::pair(0, 0)) << "the clock has just started";

    setCounters();
    // The counter-example: a change that is neither a start nor a player attack leaves both
    // counters at 5. They are not set again before the attack, which therefore has these fives to
    // clear.
    game.ReplaceCombatClock(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin);
    RunFrames(1);
    EXPECT_EQ(counters(), std::pair(5, 5));

    game.ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
    RunFrames(1);
    EXPECT_EQ(counters(), std::pair(0, 0));
}

TEST_F(GameFrameTest, HapticsAreSilentAndTheStoredSwitchIsReadAtStart) {
    auto& haptics = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::IHapticFeedbackService>();
    // The cast of the address gives null for any other implementation, so this checks which
    // service the container has bound.
    EXPECT_NE(dynamic_cast<Kelmaro::DummyHapticFeedbackService*>(&haptics), nullptr);
    EXPECT_FALSE(meta().isHapticDisabled()) << "no stored switch means haptics are on";

    // The stored value has the sense of "disabled": true turns haptics off. It is saved before the
    // restart because the switch is read when the game starts.
    storage->SetBool("kel.haptic", true);
    storage->Save();
    Kelmaro::RestartGame();
    ASSERT_TRUE(RunUntilBooted());
    EXPECT_TRUE(meta().isHapticDisabled());
}

} // namespace
