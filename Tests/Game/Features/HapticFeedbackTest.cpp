/*
 * Runs the haptic systems by hand and compares the pulses they ask for with the expected kinds. A
 * test puts components into its contexts, executes a system, then takes and empties the recorded
 * list, so that the pulses of one step can't pass for those of the next. The spin system also
 * needs configs and a timer service and so has its own fixture, where the later beats are read
 * from timer entities and fired through their callbacks. A separate table checks the mapping to
 * device kinds.
 */
#include "Engine/Host/Haptics.h"
#include "Engine/Injection/Container.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Haptic/Config/HapticFeedbackConfig.h"
#include "_Game/Sources/Features/Haptic/Services/HapticFeedbackServices.h"
#include "_Game/Sources/Features/Haptic/Systems/HapticFeedbackOnSpinSystem.h"
#include "_Game/Sources/Features/Haptic/Systems/HapticFeedbackSystems.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Spin/Components/SpinComponents.h"
#include "_Game/Sources/Features/Timer/Components/TimerComponent.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <gmock/gmock.h>

using namespace Kelmaro;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Plays nothing and keeps the requests in order, so a test can check their number as well as their
// kind. The list grows until a test takes or clears it.
class RecordingHapticService final : public IHapticFeedbackService {
public:
    void Haptic(HapticFeedbackType type) override { pulses.push_back(type); }
    std::vector<HapticFeedbackType> pulses;
};

/// The pulse systems, each run by hand against a service that records what it is asked for.
class HapticFeedbackTest : public testing::Test {
protected:
    HapticFeedbackTest() {
        // The container has to use this very object, since the tests read the pulses from the
        // fixture's member.
        container->BindInstance<IHapticFeedbackService>(haptics);
        container->Start();
    }

    /// The run is called through the step interface, as the pipelines call it.
    template <class S>
    Engine::Entities::IExecuteSystem& Make() {
        auto system = std::make_unique<S>(contexts);
        // The constructor takes only the contexts; the service comes by injection, so this must
        // happen before the first Execute.
        container->Inject(*system);
        systems.push_back(std::move(system));
        // The reference stays good when more systems are made: the vector may move its pointers,
        // but not the systems they own.
        return *systems.back();
    }

    /// Takes what was asked for since the last call.
    std::vector<HapticFeedbackType> Pulses() { return std::exchange(haptics.pulses, {}); }

    Contexts contexts;
    RecordingHapticService haptics;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    // Declared last and so destroyed first, while the contexts that the systems were built on
    // still exist.
    std::vector<std::unique_ptr<Engine::Entities::IExecuteSystem>> systems;
};

TEST_F(HapticFeedbackTest, OnlyAnEnteringTouchOfACollectibleByADetectorPulses) {
    auto& system = Make<HapticFeedbackOnTrigerSystem>();
    const GameEntity detector = contexts.game().CreateEntity();
    const GameEntity coin = contexts.game().CreateEntity();
    coin.isCollectible(true);
    const GameEntity wall = contexts.game().CreateEntity();
    const GameEntity gone = contexts.game().CreateEntity();

    struct Case {
        GameEntity detector;
        GameEntity other;
        CollisionEventType type;
    };
    // Three of the seven contacts pulse: the two equal Enter rows, which are not merged, and the
    // one whose detector is destroyed below. Stay, Exit, the wall without the collectible flag and
    // the empty detector give nothing.
    for (const Case& contact :
         {Case{detector, coin, CollisionEventType::Enter}, Case{detector, coin, CollisionEventType::Enter},
          Case{detector, coin, CollisionEventType::Stay}, Case{detector, coin, CollisionEventType::Exit},
          Case{detector, wall, CollisionEventType::Enter}, Case{GameEntity(), coin, CollisionEventType::Enter},
          Case{gone, coin, CollisionEventType::Enter}}) {
        contexts.input().CreateEntity().AddTrigger(contact.detector, contact.other, contact.type);
    }
    // Destroyed after the contact was written but before the system runs, so the contact holds a
    // handle to an ended entity. That differs from the empty GameEntity() above, which stands for
    // no detector.
    gone.Destroy();
    system.Execute();
    EXPECT_THAT(Pulses(), ElementsAre(HapticFeedbackType::LightImpact, HapticFeedbackType::LightImpact,
                                      HapticFeedbackType::LightImpact))
        << "a detector that ended after its touch still counts";
}

TEST_F(HapticFeedbackTest, ALevelsEndPulsesItsResult) {
    auto& system = Make<HapticFeedbackOnStageEndSystem>();
    for (const auto& [result, expected] : {std::pair{GameResult::Success, std::vector{HapticFeedbackType::Success}},
                                           std::pair{GameResult::Failure, std::vector{HapticFeedbackType::Failure}},
                                           std::pair{GameResult::None, std::vector<HapticFeedbackType>{}}}) {
        // Each replacement is a change, so the None row shows that the system looks at the result
        // and not just at the fact that it changed.
        contexts.meta().ReplaceGameResult(result);
        system.Execute();
        EXPECT_EQ(Pulses(), expected) << int(result);
    }
}

TEST_F(HapticFeedbackTest, MomentsOfARunPulseOncePerRunWhateverTheNumberOfChanges) {
    auto& bonus = Make<HapticFeedbackOnBonusPointsSystem>();
    auto& total = Make<HapticFeedbackOnAllPointsCollectedSystem>();
    auto& chosen = Make<HapticFeedbackItemChosenSystem>();
    const GameEntity points = contexts.game().CreateEntity();

    // Three changes on two entities come before a single Execute, and they must give one pulse
    // between them.
    points.ReplaceBonusPoints(3, false, 0, false);
    points.ReplaceBonusPoints(5, false, 3, false);
    contexts.game().CreateEntity().ReplaceBonusPoints(2, false, 0, false);
    bonus.Execute();
    EXPECT_THAT(Pulses(), ElementsAre(HapticFeedbackType::Selection));
    // The first value is the bonus. Its fall to 0 is a change as well, but only a bonus above zero
    // pulses.
    points.ReplaceBonusPoints(0, false, 5, false);
    bonus.Execute();
    EXPECT_THAT(Pulses(), IsEmpty()) << "no bonus, no pulse";

    // Sets the component for the first time, with a total of 0, so its mere arrival must not
    // pulse.
    points.ReplaceTotalRoundPoints(0);
    total.Execute();
    EXPECT_THAT(Pulses(), IsEmpty());
    points.ReplaceTotalRoundPoints(12);
    total.Execute();
    EXPECT_THAT(Pulses(), ElementsAre(HapticFeedbackType::MediumImpact));

    // The current state comes first and the one just left second. The pulse belongs to leaving
    // ItemPick, which the next replacement does.
    contexts.game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    chosen.Execute();
    EXPECT_THAT(Pulses(), IsEmpty()) << "entering the pick is no choice";
    contexts.game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
    chosen.Execute();
    EXPECT_THAT(Pulses(), ElementsAre(HapticFeedbackType::Selection));
}

TEST(DeviceHapticFeedbackService, MapsEachKindToTheDeviceKindOfTheSameName) {
    using Engine::HapticKind;
    // The last row matches none of the seven named kinds and must become None instead of reaching
    // the device as a raw number.
    const std::vector<std::pair<HapticFeedbackType, HapticKind>> kinds = {
        {HapticFeedbackType::LightImpact, HapticKind::LightImpact},
        {HapticFeedbackType::MediumImpact, HapticKind::MediumImpact},
        {HapticFeedbackType::HeavyImpact, HapticKind::HeavyImpact},
        {HapticFeedbackType::Success, HapticKind::Success},
        {HapticFeedbackType::Failure, HapticKind::Failure},
        {HapticFeedbackType::Selection, HapticKind::Selection},
        {HapticFeedbackType::Warning, HapticKind::Warning},
        {static_cast<HapticFeedbackType>(42), HapticKind::None},
    };
    for (const auto& [type, kind] : kinds) {
        EXPECT_EQ(DeviceHapticFeedbackService::ToDeviceHapticType(type), kind) << int(type);
    }
}

/// The spin's beats, scheduled on timers of the game clock, which stands at 0 here.
class HapticSpinTest : public testing::Test {
protected:
    HapticSpinTest() {
        container->BindInstance<IHapticFeedbackService>(haptics);
        container->BindInstance(contexts);
        // The test changes both configs after injection and expects the system to follow, so they
        // must be shared with it and not copied.
        container->BindInstance(hapticConfig);
        container->BindInstance(playerConfig);
        container->BindInstance(frameTimer);
        container->Bind<TimerService>();
        container->Start();
        container->Inject(system);
    }

    /// The due times of the timers set so far.
    std::vector<float> Beats() {
        std::vector<float> dues;
        // The test compares the times in sequence, so it relies on the group listing the timers in
        // the order they were made.
        for (const GameEntity& timer : contexts.game().GetGroup(GameMatcher::Timer()).GetEntities()) {
            dues.push_back(timer.timer().dueTime);
        }
        return dues;
    }

    Contexts contexts;
    RecordingHapticService haptics;
    HapticFeedbackConfig hapticConfig;
    PlayerConfig playerConfig;
    FrameTimer frameTimer;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    // Has to stay below contexts, which its initializer uses: members are built in the order of
    // their declaration.
    HapticFeedbackOnSpinSystem system{contexts};
};

TEST_F(HapticSpinTest, ASpinPulsesAtOnceAndThenBeatsUntilItEndsRoundingTheCountHalfToEven) {
    struct Row {
        float spinningTime;
        float before;
        float between;
        std::vector<float> beats;
    };
    // The count is the time left after the first delay, divided by the gap and rounded, plus one:
    // (1 - 0.2) / 0.2 = 4 gives five beats. In the last row the first delay of 1.5 is longer than
    // the spin of 1, so no beat is set.
    for (const Row& row : {Row{1, 0.2f, 0.2f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
                           Row{1, 0, 0.4f, {0, 0.4f, 0.8f}}, // 2.5 beats round down to 2, and there is one more
                           Row{1, 1.5f, 0.2f, {}}}) {
        SCOPED_TRACE(testing::PrintToString(row.beats));
        // Clears the timers and the spin request of the row before; otherwise Beats would list the
        // old timers too.
        contexts.game().DestroyAllEntities();
        playerConfig.spinningTime = row.spinningTime;
        hapticConfig.delayBeforeSpinHaptics = row.before;
        hapticConfig.delayBetweenSpinHaptics = row.between;
        contexts.game().isSpinRequest(true);
        static_cast<Engine::Entities::IExecuteSystem&>(system).Execute();
        // Takes the immediate pulse out of the list, so that the check after the callbacks sees
        // the beats alone.
        EXPECT_THAT(std::exchange(haptics.pulses, {}), ElementsAre(HapticFeedbackType::Selection));
        std::vector<testing::Matcher<float>> near;
        for (const float beat : row.beats) {
            near.push_back(testing::FloatNear(beat, 1e-5f));
        }
        EXPECT_THAT(Beats(), testing::ElementsAreArray(near));

        for (const GameEntity& timer : contexts.game().GetGroup(GameMatcher::Timer()).GetEntities()) {
            // Called directly while the clock stays at 0, so this tests what a beat does and not
            // when the timer service fires it.
            timer.timer().callback();
        }
        EXPECT_EQ(haptics.pulses, std::vector(row.beats.size(), HapticFeedbackType::MediumImpact));
        // The next row expects exactly one pulse after Execute, so these beats mustn't remain.
        haptics.pulses.clear();
    }
}

} // namespace
