/*
 * Plays the same small game frame over and over and demands that, once warmed up, changes to plain
 * components take no memory from the heap. PlayFrame makes the changes, delivers events and cleans
 * up; the test counts allocations around its later rounds.
 */
#include "Tests/Engine/Entities/AllocationCounter.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/GameEventSystems.h"
#include "_Game/Sources/Generated/Events/MetaEventSystems.h"
#include "_Game/Sources/Generated/Game/GameCleanupSystems.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <gmock/gmock.h>

namespace {

/// One frame's worth of plain-component changes: values, flags, a one-frame request, and the frame's end.
void PlayFrame(Contexts& contexts, GameEventSystems& events, GameCleanupSystems& cleanup, int round) {
    GameContext& game = contexts.game();
    const GameEntity enemy = game.CreateEntity();
    enemy.AddId(1000 + round);
    enemy.AddHealth(round);
    enemy.ReplaceHealth(round + 1);
    enemy.AddArmor(2);
    enemy.isKilled(true);
    enemy.isMissedAttack(true);
    game.ReplaceCombatClock(Kelmaro::CombatClockState{}, Kelmaro::CombatClockState{});
    game.isSpinRequest(true);
    const GameEntity request = game.CreateEntity();
    request.AddDealDamageRequest(enemy, 3);
    events.Execute();
    // PlayFrame does not itself destroy the request entity or the holder of the spin request. The
    // final count of one entity holds only because the cleanup does.
    cleanup.Cleanup();
    enemy.isKilled(false);
    enemy.RemoveHealth();
    enemy.RemoveArmor();
    enemy.Destroy();
    events.Execute();
}

TEST(EntityModelAllocationTest, WarmChangesOfPlainGameComponentsAllocateNothing) {
    Contexts contexts;
    GameEventSystems events(contexts);
    MetaEventSystems metaEvents(contexts);
    GameCleanupSystems cleanup(contexts);

    // Three uncounted rounds let pools and buffers grow to their working size; the 37 rounds from
    // 3 to 39 are then measured.
    for (int round = 0; round < 3; ++round) {
        PlayFrame(contexts, events, cleanup, round);
    }
    int allocations = 0;
    {
        const EntitiesTest::AllocationScope scope;
        for (int round = 3; round < 40; ++round) {
            PlayFrame(contexts, events, cleanup, round);
        }
        // Read while the scope is still open, so the assertions below are not part of the count.
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(contexts.game().count(), 1); // the combat clock's holder
    EXPECT_EQ(contexts.game().retainedEntitiesCount(), 0);

    // The counter is live in this program too.
    const EntitiesTest::AllocationScope scope;
    contexts.game().CreateEntity().AddSpawnQueue({1, 2, 3});
    EXPECT_GT(scope.count(), 0);
}

} // namespace
