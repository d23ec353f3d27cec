/*
 * Runs delayed callbacks through the static calls of Timer, on a scene that holds one Timer
 * component, and checks when they run, what their task handles report and what ends them. Note
 * builds callbacks that append a name to calls, so a test reads both which callbacks ran and in
 * what order. SetUp has to load the scene before the first InvokeDelayed, which throws when no
 * Timer object is there.
 */
#include "_KelmaroCommon/Scripts/Timing/Timer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using Kelmaro::Common::Timer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class TimerTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<Timer>(); }

    void SetUp() override {
        EngineTest::SetUp();
        host->frameSeconds = 0.1;
        LoadScene(R"([{"name": "Timers", "components": {"Timer": {}}}])");
    }

    std::function<void()> Note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }

    std::vector<std::string> calls;
};

TEST_F(TimerTest, AGameTimeCallFollowsTheTimeScaleAndARealTimeOneDoesNot) {
    Time::timeScale(0);
    const Timer::Task game = Timer::InvokeDelayed(1, Note("game"));
    const Timer::Task real = Timer::InvokeDelayed(1, Note("real"), true);
    // Repeated steps of 0.1 s don't add up exactly, so the checks stand at 0.9 s and 1.1 s, on
    // either side of the 1 s delay.
    RunFor(0.9);
    EXPECT_THAT(calls, IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(calls, ElementsAre("real"));
    EXPECT_TRUE(real.isDone());
    RunFor(5);
    EXPECT_THAT(calls, ElementsAre("real")) << "no game time passes at scale 0";
    EXPECT_FALSE(game.isDone());

    Time::timeScale(2);
    // At scale 2 these 0.4 s give 0.8 s of game time and the next 0.2 s bring it to 1.2 s, so the
    // call falls due between the two checks.
    RunFor(0.4);
    EXPECT_THAT(calls, ElementsAre("real"));
    RunFor(0.2);
    EXPECT_THAT(calls, ElementsAre("real", "game"));
    EXPECT_TRUE(game.isDone());
}

TEST_F(TimerTest, AbortStopsOnlyAPendingCall) {
    const Timer::Task pending = Timer::InvokeDelayed(1, Note("aborted"));
    const Timer::Task copy = pending;
    const Timer::Task done = Timer::InvokeDelayed(0.5f, Note("done"));
    const Timer::Task immediate = Timer::InvokeDelayed(0, Note("immediate"), true);
    EXPECT_THAT(calls, ElementsAre("immediate")) << "no real time needs to pass";
    RunFor(0.7);
    EXPECT_THAT(calls, ElementsAre("immediate", "done"));

    EXPECT_FALSE(done.Abort());
    EXPECT_FALSE(immediate.Abort());
    EXPECT_TRUE(copy.Abort()) << "copies share the call";
    RunFor(2);
    EXPECT_THAT(calls, ElementsAre("immediate", "done"));
    // isDone stands for a call that has run, so an aborted one stays not done.
    EXPECT_FALSE(pending.isDone());
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    const Timer::Task failing = Timer::InvokeDelayed(0.5f, [] { throw Error("callback failed"); });
    const Timer::Task later = Timer::InvokeDelayed(0.5f, Note("later"));
    RunFor(0.7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("callback failed")));
    EXPECT_TRUE(failing.isDone());
    EXPECT_THAT(calls, ElementsAre("later"));
}

TEST_F(TimerTest, PendingCallsEndWithTheTimerObjectAndNewOnesNeedOne) {
    const Timer::Task gameTime = Timer::InvokeDelayed(1, Note("game"));
    const Timer::Task realTime = Timer::InvokeDelayed(1, Note("real"), true);
    Find("Timers")->SetActive(false);
    EXPECT_THAT([] { Timer::InvokeDelayed(1, [] {}); }, testing::ThrowsMessage<Error>(HasSubstr("inactive")));
    RunFor(0.5);
    // Only 0.5 s of the 1 s delays have passed, so neither call was due before the object goes.
    Find("Timers")->SetActive(true);
    Destroy(Find("Timers"));
    RunFor(2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(gameTime.isDone());
    EXPECT_FALSE(realTime.isDone());

    EXPECT_THAT([] { Timer::InvokeDelayed(1, [] {}); }, testing::ThrowsMessage<Error>(HasSubstr("Timer")));
}

} // namespace
