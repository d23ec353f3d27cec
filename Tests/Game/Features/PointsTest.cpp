/*
 * Runs the point systems one at a time against bare contexts, without content or a container. A
 * test places the combat clock or the points, executes one system and reads the components it
 * left. The clock component carries both the current and the previous state, and the systems
 * decide by that pair.
 */
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Points/Systems/PointsSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <gmock/gmock.h>

using namespace Kelmaro;
using State = CombatClockState;

namespace {

/// The point systems, each run by hand as the pipelines run them.
class PointsTest : public testing::Test {
protected:
    template <class S>
    S& Make() {
        // The reference is taken before ownership moves into the vector. It stays valid when the
        // vector grows, because only the pointers move and not the systems.
        auto system = std::make_unique<S>(contexts);
        S& made = *system;
        systems.push_back(std::move(system));
        return made;
    }

    /// Through the step interface, as the pipelines call it.
    static void Run(Engine::Entities::IExecuteSystem& system) { system.Execute(); }

    // Takes the new state first and the old one second, the reverse of how the rows below are laid
    // out.
    void MoveClock(State current, State previous) { contexts.game().ReplaceCombatClock(current, previous); }

    Contexts contexts;
    std::vector<std::unique_ptr<Engine::Entities::IReactiveSystem>> systems;
};

TEST_F(PointsTest, TheTurnsCountStartsAgainAtTheRunsFirstClockStateAndAfterEachPlayerAttack) {
    auto& system = Make<StartCountingPointsSystem>();
    struct Row {
        State previous;
        State current;
        bool restarts;
    };
    // The state being left decides: None and PlayerAttack restart the count, while entering
    // PlayerAttack from ItemPick does not.
    const Row rows[] = {
        {State::None, State::ShurikenSpin, true},         {State::PlayerAttack, State::EnemyKilledCheck, true},
        {State::ShurikenSpin, State::ShurikenFly, false}, {State::EnemyAttack, State::EnemyMove, false},
        {State::ItemPick, State::PlayerAttack, false},
    };
    for (const Row& row : rows) {
        // The previous state differs in every row, so its number is enough to identify the row.
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(row.previous));
        // Set again for each row, so a restart in one row cannot carry over to the next; 7 tells
        // an untouched count from a restarted one.
        contexts.game().ReplaceTotalPoints(7);
        MoveClock(row.current, row.previous);
        Run(system);
        EXPECT_EQ(contexts.game().totalPoints().value, row.restarts ? 0 : 7);
    }
}

TEST_F(PointsTest, TheFirstCountOfARunMakesTheTotal) {
    auto& system = Make<StartCountingPointsSystem>();
    // Makes sure the component is absent beforehand, so the system has to create it and not merely
    // replace its value.
    ASSERT_FALSE(contexts.game().hasTotalPoints());
    MoveClock(State::ShurikenSpin, State::None);
    Run(system);
    ASSERT_TRUE(contexts.game().hasTotalPoints());
    EXPECT_EQ(contexts.game().totalPoints().value, 0);
}

TEST_F(PointsTest, TheSlingPhaseClearsTheBonusOfBoardItemsOnly) {
    auto& system = Make<ResetBonusPointsSystem>();
    ItemConfig item;
    const GameEntity onBoard = contexts.game().CreateEntity();
    onBoard.AddGameplayItem(&item);
    // All four values start away from their cleared state, so each check below can fail on its
    // own.
    onBoard.AddBonusPoints(5, true, 3, true);
    const GameEntity elsewhere = contexts.game().CreateEntity();
    elsewhere.AddBonusPoints(5, true, 3, true);

    // This move leaves ShurikenSpin; the later one enters it, and that is the one that clears.
    MoveClock(State::ShurikenFly, State::ShurikenSpin);
    Run(system);
    EXPECT_EQ(onBoard.bonusPoints().value, 5) << "only the start of a sling phase clears";

    MoveClock(State::ShurikenSpin, State::PlayerRun);
    Run(system);
    const BonusPointsComponent& cleared = onBoard.bonusPoints();
    EXPECT_EQ(cleared.value, 0);
    EXPECT_FALSE(cleared.allowAnimation);
    EXPECT_EQ(cleared.lastBonus, 0);
    EXPECT_FALSE(cleared.multiplied);
    EXPECT_EQ(elsewhere.bonusPoints().value, 5) << "not an item on the board";
}

TEST_F(PointsTest, CollectedTotalsAddUpBesideTheTurnsCount) {
    auto& system = Make<CollectPointsSystem>();
    // Called directly, without a clock change or an execution. The first call creates the
    // component and the second adds to it, 12 + 30 = 42.
    system.AddToRoundTotal(12);
    ASSERT_TRUE(contexts.game().hasTotalRoundPoints());
    EXPECT_EQ(contexts.game().totalRoundPoints().value, 12);
    EXPECT_EQ(contexts.game().totalPoints().value, 0) << "the turn's count is made to hold the run's";
    system.AddToRoundTotal(30);
    EXPECT_EQ(contexts.game().totalRoundPoints().value, 42);
    // Both totals live on one entity, so whatever removes that entity loses both.
    EXPECT_EQ(contexts.game().totalRoundPointsEntity(), contexts.game().totalPointsEntity());
}

} // namespace
