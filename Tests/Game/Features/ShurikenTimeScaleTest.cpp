/*
 * Drives two slow-motion systems through five clock transitions and reads back the global time
 * scale after each. A pass writes a marker scale, replaces the combat clock, executes the start
 * system and then the finish system, and compares the result. Both systems see the clock through
 * one shared Contexts, while the scale itself is static engine state that outlives the fixture.
 */
#include "Engine/Core/Time.h"
#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Features/Shuriken/Systems/ShurikenFlightSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <gmock/gmock.h>

using namespace Kelmaro;
using State = CombatClockState;

namespace {

// Differs from both 1 and the marker below, so the scale read back tells which of the three
// outcomes happened.
constexpr float ShootTimeScale = 0.5f;
/// Set before each change, so that "unchanged" can be told from either value the systems write.
constexpr float Before = 0.25f;

/// The two time-scale systems of the sling phase, run in their pipeline order after each change of the clock.
class ShurikenTimeScaleTest : public testing::Test {
protected:
    ShurikenTimeScaleTest() {
        config.shootTimeScale = ShootTimeScale;
        container->BindInstance(config);
        container->Start();
        // Comes after the config is bound and the container started, because the start system
        // takes its dependencies from there. The finish system runs on its contexts alone.
        container->Inject(start);
    }

    // Puts the scale back to normal speed, or later tests in the same process would inherit the
    // last row's value.
    ~ShurikenTimeScaleTest() override { Engine::Time::timeScale(1); }

    Contexts contexts;
    ShurikenConfig config;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    StartShurikenSlowMotionSystem start{contexts};
    FinishShurikenSlowMotionSystem finish{contexts};
};

TEST_F(ShurikenTimeScaleTest, TheFirstAimRunsAtFullSpeedAndTheRestOfThePhaseSlowedUntilThePlayerAttacks) {
    struct Row {
        const char* what;
        State previous;
        State current;
        float after;
    };
    // The previous state decides as much as the current one: ShurikenSpin expects 1 after
    // PlayerRun but 0.5 after ShurikenFly. ItemPick expects 0.25, which means that neither system
    // wrote anything.
    const Row rows[] = {
        {"the stage's first aim", State::PlayerRun, State::ShurikenSpin, 1},
        {"a throw", State::ShurikenSpin, State::ShurikenFly, ShootTimeScale},
        {"the sling armed again", State::ShurikenFly, State::ShurikenSpin, ShootTimeScale},
        {"the end of the phase", State::ShurikenFly, State::ItemPick, Before},
        {"the player's attack", State::ItemPick, State::PlayerAttack, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::Time::timeScale(Before);
        // The new state goes first and the old one second, the reverse of the order in Row.
        contexts.game().ReplaceCombatClock(row.current, row.previous);
        Engine::Entities::IExecuteSystem& first = start;
        Engine::Entities::IExecuteSystem& second = finish;
        first.Execute();
        second.Execute();
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), row.after);
    }
}

} // namespace
