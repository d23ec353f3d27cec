/*
 * Checks when timers fire, in what order and on which clock. The service turns a delay into an
 * entity that holds a due time and a callback, and the system fires those whose clock has gone
 * past it. Both use the same FrameTimer, whose three values the tests set directly, so nothing
 * waits for real time. Callbacks append to a list, and the entity count shows which timers are
 * left.
 */
#include "Engine/Injection/Container.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Features/Timer/Components/TimerComponent.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Features/Timer/Systems/TimerSystem.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <stdexcept>

#include <gmock/gmock.h>

using Kelmaro::FrameTimer;
using Kelmaro::TimerService;
using Kelmaro::TimerSystem;
using TimeMode = TimerService::TimeMode;

namespace {

/// A timer system run by hand, on clocks that the test sets.
class TimerTest : public testing::Test {
protected:
    TimerTest() {
        container->BindInstance(timer);
        container->Start();
        // The system gets the frame timer by injection, whereas the service receives it in its
        // constructor; both must read the same one.
        container->Inject(system);
    }

    /// One fixed-step run with every clock at this value.
    void RunAt(float now) {
        timer.ScaledTime = timer.UnscaledTime = timer.SimulationTime = now;
        system.Execute();
    }

    Contexts contexts;
    FrameTimer timer;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    TimerService service{contexts, timer};
    TimerSystem system{contexts};
    std::vector<std::string> fired;
};

TEST_F(TimerTest, FiresOnceWhenItsClockHasPassedTheDueTimeAndNotWhenItEqualsIt) {
    RunAt(1.0f);
    // Due at 1.0 + 0.5 = 1.5, while the next timer is due at 1.0, the very value the clock has
    // now.
    service.SetTimer(0.5f, [&] { fired.push_back("half"); });
    service.SetTimer(0.0f, [&] { fired.push_back("zero"); });

    RunAt(1.0f);
    EXPECT_THAT(fired, testing::IsEmpty()) << "a timer of no delay waits for a later clock value";
    RunAt(1.25f);
    EXPECT_THAT(fired, testing::ElementsAre("zero"));
    // 1.5 is exact in binary, so this is true equality and shows that the comparison is strict.
    RunAt(1.5f);
    EXPECT_THAT(fired, testing::ElementsAre("zero")) << "due at exactly 1.5, it waits";
    RunAt(1.52f);
    // A second run well past both due times, to catch a timer that fires twice.
    RunAt(3.0f);
    EXPECT_THAT(fired, testing::ElementsAre("zero", "half"));
    EXPECT_EQ(contexts.game().count(), 0) << "a timer that fired is destroyed";
}

TEST_F(TimerTest, TimersDueTogetherFireInTheOrderTheyWereMadeAndNewOnesWaitForTheNextRun) {
    RunAt(0.0f);
    for (const char* name : {"a", "b", "c"}) {
        // The name is captured by value, because the loop variable is gone by the time the
        // callback runs.
        service.SetTimer(0.1f, [&, name] {
            fired.push_back(name);
            if (fired.size() == 1) {
                // Made during the run at 1.0 with no delay, so it is due at 1.0 and waits for a
                // later clock value. Guarded by the size so that just the first callback makes
                // one.
                service.SetTimer(0.0f, [&] { fired.push_back("made while firing"); });
            }
        });
    }

    RunAt(1.0f);
    EXPECT_THAT(fired, testing::ElementsAre("a", "b", "c"));
    RunAt(2.0f);
    EXPECT_THAT(fired, testing::ElementsAre("a", "b", "c", "made while firing"));
}

TEST_F(TimerTest, ACallbackThatThrowsEndsItsTimerAndTheRestFireInTheNextRun) {
    RunAt(0.0f);
    // Made first and so fired first, which leaves the second timer unreached when the exception
    // ends the run.
    service.SetTimer(0.1f, [&] {
        fired.push_back("throws");
        throw std::runtime_error("broken callback");
    });
    service.SetTimer(0.1f, [&] { fired.push_back("after"); });

    // The exception passes out of Execute to the caller; the system does not swallow it.
    EXPECT_THROW(RunAt(1.0f), std::runtime_error);
    EXPECT_THAT(fired, testing::ElementsAre("throws"));
    RunAt(2.0f);
    // An extra run to show that neither the failed timer nor the finished one comes back.
    RunAt(3.0f);
    EXPECT_THAT(fired, testing::ElementsAre("throws", "after")) << "the failed timer does not fire again";
    EXPECT_EQ(contexts.game().count(), 0);
}

TEST_F(TimerTest, EachModeReadsItsOwnClockAndADestroyedTimerNeverFires) {
    // Three different values, so each due time reveals the clock it was taken from: 10 + 1, 20 + 1
    // or 30 + 1.
    timer.ScaledTime = 10.0f;
    timer.UnscaledTime = 20.0f;
    timer.SimulationTime = 30.0f;
    EXPECT_FLOAT_EQ(service.SetTimer(1.0f, [] {}).timer().dueTime, 11.0f);
    EXPECT_FLOAT_EQ(service.SetUnscaledTimer(1.0f, [] {}).timer().dueTime, 21.0f);
    EXPECT_FLOAT_EQ(service.SetSimulationTimer(1.0f, [] {}).timer().dueTime, 31.0f);
    // 7 is no named mode. The due time falls back to the simulation clock, 30 + 1.
    EXPECT_FLOAT_EQ(service.SetTimer(1.0f, static_cast<TimeMode>(7), [] {}).timer().dueTime, 31.0f)
        << "an unknown mode is due on real time";
    // Clears the four timers made above, so the final count covers the next ones alone.
    contexts.game().DestroyAllEntities();

    service.SetTimer(0.5f, [&] { fired.push_back("scaled"); });
    service.SetUnscaledTimer(0.5f, [&] { fired.push_back("unscaled"); });
    // Destroying the returned entity is how a timer is cancelled.
    service.SetTimer(0.5f, [&] { fired.push_back("cancelled"); }).Destroy();
    service.SetTimer(0.5f, static_cast<TimeMode>(7), [&] { fired.push_back("unknown"); });

    // Paused: game time stands still while the other clocks go on.
    timer.UnscaledTime = 25.0f;
    // Past the 30.5 at which the unknown-mode timer is due, so its silence comes from its mode and
    // not from its time.
    timer.SimulationTime = 35.0f;
    system.Execute();
    EXPECT_THAT(fired, testing::ElementsAre("unscaled"));
    // The scaled timer was due at 10.5 and had waited while its clock stood at 10.
    timer.ScaledTime = 10.6f;
    system.Execute();
    EXPECT_THAT(fired, testing::ElementsAre("unscaled", "scaled"));
    EXPECT_EQ(contexts.game().count(), 1) << "a timer of an unknown mode never fires";
}

} // namespace
