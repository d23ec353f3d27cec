/*
 * Runs a whole application on a headless host and checks what the frame loop, the clocks, random
 * numbers, the log and quitting do. The fixture supplies the host, the content and data folders
 * and the seed; Boot starts an application from them and RunFrames moves it forward. Time advances
 * by the host's frameSeconds and not by the real clock, so the expected values can be worked out
 * exactly. Content files and the seed have to be set before the Boot that is to use them.
 */
#include "Engine/Console/CommandRegistry.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Storage/SettingsStore.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FixedCounter final : public Behaviour {
public:
    int steps = 0;
    // Joined with its old value at each step, so a single bad step keeps it false until the end of
    // the run.
    bool eachStepSawTheFixedDelta = true;

private:
    void FixedUpdate() override {
        ++steps;
        eachStepSawTheFixedDelta = eachStepSawTheFixedDelta && Time::inFixedStep() &&
                                   Time::deltaTime() == Time::fixedDeltaTime() && Time::time() == Time::fixedTime();
    }
};

class Host : public EngineTest {};

// One run of the loop: the first numbers set it up, and the last three are the readings expected
// after the given frames.
struct ClockCase {
    std::string what;
    float timeScale;
    double frameSeconds;
    int frames;
    float gameTime;
    float unscaledTime;
    int fixedSteps;
};

TEST_F(Host, TheFrameLoopMovesEveryClock) {
    // Fixed steps follow scaled game time at 60 a second. Double speed gives 60 frames * 1/60 * 2
    // = 2 seconds, so 120 steps, and each slow frame of 1/30 holds two steps. In the last case one
    // frame of 1 second counts as 0.25 in game time, which gives 15 steps, while unscaled time
    // moves the full second.
    const std::vector<ClockCase> cases{
        {"normal", 1, 1.0 / 60, 60, 1, 1, 60},
        {"half speed", 0.5f, 1.0 / 60, 60, 0.5f, 1, 30},
        {"stopped", 0, 1.0 / 60, 60, 0, 1, 0},
        {"double speed", 2, 1.0 / 60, 60, 2, 1, 120},
        {"slow frames", 1, 1.0 / 30, 30, 1, 1, 60},
        {"a long frame moves game time a quarter second", 1, 1, 1, 0.25f, 1, 15},
    };
    for (const ClockCase& clock : cases) {
        // Starts the clocks and the frame count at zero for each case. The frame length and time
        // scale come after it, so that they apply to the new run.
        Boot();
        host->frameSeconds = clock.frameSeconds;
        Time::timeScale(clock.timeScale);
        const Ref<FixedCounter> counter = GameObject::Create("Counter")->AddComponent<FixedCounter>();
        RunFrames(clock.frames);
        EXPECT_NEAR(Time::time(), clock.gameTime, 1e-4) << clock.what;
        EXPECT_NEAR(Time::unscaledTime(), clock.unscaledTime, 1e-4) << clock.what;
        EXPECT_NEAR(Time::realtimeSinceStartup(), clock.unscaledTime, 1e-4) << clock.what;
        // The cap of 0.25 comes before the scale, and the unscaled delta below is not capped.
        EXPECT_NEAR(Time::deltaTime(), std::min(clock.frameSeconds, 0.25) * clock.timeScale, 1e-6) << clock.what;
        EXPECT_NEAR(Time::unscaledDeltaTime(), clock.frameSeconds, 1e-6) << clock.what;
        EXPECT_EQ(counter->steps, clock.fixedSteps) << clock.what;
        EXPECT_TRUE(counter->eachStepSawTheFixedDelta) << clock.what;
        EXPECT_FALSE(Time::inFixedStep());
        EXPECT_EQ(Time::frameCount(), clock.frames);
    }
}

TEST_F(Host, ClockSettingsAreChecked) {
    EXPECT_THROW(Time::timeScale(-1), Error);
    // NaN compares false with every number, so a plain test for less than zero would let it
    // through.
    EXPECT_THROW(Time::timeScale(std::nanf("")), Error);
    EXPECT_THROW(Time::fixedDeltaTime(0), Error);
    Time::fixedDeltaTime(0.02f);
    Time::targetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    const DateTime start = Time::utcNow();
    RunFrames(60);
    // Sixty frames make one second even with a target rate of 30, so the target does not change
    // the length of a headless frame.
    EXPECT_NEAR(Time::utcNow().SecondsSince(start), 1, 1e-6) << "the calendar follows the host's clock";
}

TEST_F(Host, QuittingEndsTheLoopWithItsExitCode) {
    // Written before Boot, which is when the project and its first scene are read.
    content.Write("Project.json", R"({"productName": "Test", "layers": ["Default"], "scenes": ["Main"]})");
    content.Write("Scenes/Main.json", R"({"objects": [{"name": "P", "components": {"Probe": {}}}]})");
    Boot();
    host->Send({.kind = HostEvent::Kind::Quit});
    EXPECT_EQ(application->Run(), 0);
    EXPECT_THAT(Probe::journal(), testing::Contains("probe.Quit"));
    EXPECT_EQ(std::ranges::count(Probe::journal(), "probe.Quit"), 1);

    Boot();
    (void)StartRoutine(ApplicationLifetime(), [](Application* app) -> Task<> {
        // The application comes in as a parameter because a coroutine copies its parameters into
        // its own frame. A capture would live in the temporary lambda, which is gone before the
        // wait ends.
        co_await Seconds(0.1f);
        app->Quit(3);
    }(application.get()));
    EXPECT_EQ(application->Run(), 3);
    // The wait of 0.1 seconds at 1/60 a frame is over in the sixth frame, and the loop ends with
    // it.
    EXPECT_EQ(Time::frameCount(), 6);
}

TEST_F(Host, RandomNumbersFollowTheHostsSeedAlone) {
    const auto draw = [] { return std::vector<float>{Random::value(), Random::value(), Random::Range(0.0f, 10.0f)}; };
    const std::vector<float> first = draw();
    Boot();
    EXPECT_EQ(draw(), first) << "the same seed gives the same numbers";
    seed = 2;
    Boot();
    EXPECT_NE(draw(), first);
}

TEST_F(Host, RandomRangesStayInsideTheirBounds) {
    std::set<int> dice;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is excluded, so 7 never comes up. A thousand draws make it practically
        // certain that each of the six faces does.
        const int die = Random::Range(1, 7);
        dice.insert(die);
        const float share = Random::value();
        ASSERT_TRUE(share >= 0 && share < 1);
        const float spread = Random::Range(-2.0f, 3.0f);
        ASSERT_TRUE(spread >= -2 && spread < 3);
        const Vector3 point = Random::onUnitSphere();
        ASSERT_NEAR(glm::length(point), 1, 1e-5);
    }
    EXPECT_THAT(dice, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first bound instead of failing.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4);
}

TEST_F(Host, TheLogCountsErrorsAndCanNameAnObject) {
    const Ref<Probe> probe = GameObject::Create("Hero")->AddComponent<Probe>();
    const int errors = Log::errorCount();
    Log::Info("plain {}", 1);
    Log::Warning(probe.get(), "linked {}", 2);
    // Guarded catches the exception, logs it under the name of the given object and returns false.
    // That is the one error the count below goes up by, as the warning does not add to it.
    EXPECT_FALSE(Guarded([] { throw Error("guarded"); }, probe.get()));
    EXPECT_TRUE(Guarded([] {}));
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_THAT(logged, testing::IsSupersetOf({"plain 1", "linked 2 [Probe \"Hero\"]"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("guarded [Probe \"Hero\"]"));
}

TEST_F(Host, TheHeadlessHostHandsOverItsEventsAndFolders) {
    EXPECT_EQ(host->dataFolder(), data.path());
    EXPECT_EQ(application->contentFolder(), content.path());
    EXPECT_EQ(application->project().productName, "Game") << "a content folder without project settings";
    host->Send({.kind = HostEvent::Kind::Paused});
    EXPECT_TRUE(host->PollEvent());
    // The first poll took the one event out of the queue, so this one finds none.
    EXPECT_FALSE(host->PollEvent());
    const double before = host->realTime();
    RunFrames(2);
    EXPECT_DOUBLE_EQ(host->realTime(), before + 2 * host->frameSeconds);
}

TEST_F(Host, AnApplicationCanBootQuitAndBootAgainWithNothingLeftOver) {
    // Kept to compare with the first object of the next boot, which must get the same number if
    // numbering starts afresh.
    const int firstId = GameObject::Create("First")->GetInstanceID();
    LoadScene(R"([{"name": "Old", "components": {"Probe": {}}}])");
    int staleRuns = 0;
    (void)StartRoutine(ApplicationLifetime(), [](int* runs) -> Task<> {
        for (;;) {
            // Each frame adds one through the pointer. The counter belongs to the test and
            // outlives the application, so a routine that survived the shutdown would show up in
            // it.
            co_await NextFrame();
            ++*runs;
        }
    }(&staleRuns));
    Commands().Add(&ApplicationLifetime(), "Hello", [] {});
    Settings().SetInt("kel.boots", 1);
    Log::Error("counted");
    TakeErrors();
    Time::timeScale(0.5f);
    RunFrames(3);
    application->Quit();
    RunFrames();
    ShutDown();
    EXPECT_THROW(Application::current(), Error);

    Boot();
    // Read after the new boot, so that only the frames run below can make a difference.
    const int runsBefore = staleRuns;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Log::errorCount(), 0);
    EXPECT_TRUE(Scenes::loaded().empty());
    EXPECT_EQ(Scenes::liveObjectCount(), 0);
    EXPECT_TRUE(Commands().names().empty());
    EXPECT_TRUE(Probe::journal().empty());
    // Settings are the exception in this list: they are stored in the data folder and must
    // survive, while the state around them starts empty.
    EXPECT_EQ(Settings().GetInt("kel.boots"), 1) << "the settings were flushed at shutdown";
    EXPECT_EQ(GameObject::Create("First")->GetInstanceID(), firstId);
    RunFrames(3);
    EXPECT_EQ(staleRuns, runsBefore) << "a routine of the last boot never runs in this one";
}

} // namespace
