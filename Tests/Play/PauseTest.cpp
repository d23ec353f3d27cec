/*
 * Checks the pause of the booted game: PauseService sets the flag in the Game context at once and
 * moves the global time scale over a fifth of a second, while the overlay and the screen input
 * follow the flag alone. Some tests therefore go through the service and others write the flag
 * directly, to tell the two effects apart. Time passes only through RunFor and RunFrames, so
 * values read right after a call are those before any frame has run.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/Pause/Services/PauseService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"

using Kelmaro::PauseService;

namespace {

/// The booted game, with the pause service of the core scene at hand.
class PauseTest : public GameTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        pause = &Engine::SceneContainer::Of("Core").Resolve<PauseService>();
    }

    // The time scale is static and outlives the test. One that ends while paused would hand a
    // stopped clock to the next.
    void TearDown() override {
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    /// The overlay, in a scene whose container is a child of the core scene's.
    void LoadOverlay() {
        LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                      {"name": "Overlay", "components": {"PauseBlende": {}}}])");
    }

    static GameContext& game() { return Contexts::sharedInstance().game(); }

    PauseService* pause = nullptr;
};

TEST_F(PauseTest, TheFlagChangesAtOnceAndTheTimeScaleFollowsWithinAFifthOfASecond) {
    pause->SetPause(true);
    EXPECT_TRUE(game().isPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    RunFor(0.1);
    // This is 0.1 s into a change of 0.2 s. A linear change would stand at 0.5 here.
    const float halfway = Engine::Time::timeScale();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f) << "an ease-out curve has come more than half way at half time";
    RunFor(0.15);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);

    pause->SetPause(true);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "pausing again restarts nothing";

    pause->SetPause(false);
    EXPECT_FALSE(game().isPaused());
    // Getting away from a scale of zero shows that the change does not run on scaled time, which
    // would stand still.
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, ResumingMidwayStopsThePauseWhereItWasAndReturnsToFullSpeed) {
    pause->SetPause(true);
    // A quarter of the change has passed, so the scale is somewhere between one and zero when the
    // pause is taken back.
    RunFor(0.05);
    pause->SetPause(false);
    const float stoppedAt = Engine::Time::timeScale();
    EXPECT_LT(stoppedAt, 1.0f);
    RunFor(0.05);
    EXPECT_LE(Engine::Time::timeScale(), 1.0f);
    // Together with the step before this makes 0.25 s, longer than a whole change.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, TheOverlayFollowsTheFlagAlsoAfterTheGameContextIsReset) {
    LoadOverlay();
    // The reference is kept, so the same overlay object is watched through all the resets below.
    const Engine::Ref<Engine::GameObject> overlay = Find("Overlay");
    RunFrames(1);
    EXPECT_FALSE(overlay->activeSelf());

    // A dialog that pauses sets the flag alone: the overlay shows, the time scale stays.
    game().isPaused(true);
    RunFrames(1);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    game().isPaused(false);
    RunFrames(1);
    EXPECT_FALSE(overlay->activeSelf());

    // Counting starts at two because the part above was the first run. Going round twice shows
    // that the overlay picks the flag up after each reset, not just after the first.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        game().Reset();
        RunFrames(2);
        pause->SetPause(true);
        RunFrames(1);
        EXPECT_TRUE(overlay->activeSelf()) << "a new run still shows the overlay";
        pause->SetPause(false);
        RunFrames(1);
        EXPECT_FALSE(overlay->activeSelf());
    }
}

TEST_F(PauseTest, TheScreenInputStandsStillWhilePaused) {
    // The entity is a handle to live data, so its isPressed changes as frames run.
    const InputEntity screenInput = Contexts::sharedInstance().input().screenInputEntity();
    host->PointerDown({300, 400});
    RunFrames(1);
    ASSERT_TRUE(screenInput.isPressed());

    // The flag goes up before the pointer does, so the whole release falls into the pause.
    game().isPaused(true);
    host->PointerUp({300, 400});
    RunFrames(2);
    EXPECT_TRUE(screenInput.isPressed()) << "a release while paused is seen once the pause ends";
    game().isPaused(false);
    RunFrames(1);
    EXPECT_FALSE(screenInput.isPressed());
}

} // namespace
