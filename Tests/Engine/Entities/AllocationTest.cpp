/*
 * Proves that a context that has warmed up goes through a full cycle of entity and component
 * changes without touching the heap. Exercise runs the cycle against groups, an index, a reactive
 * system and a collector that are set up beforehand. A few rounds run uncounted, then many more
 * inside an AllocationScope, whose count must stay zero.
 */
#include "Tests/Engine/Entities/AllocationCounter.h"
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

namespace EntitiesTest {
namespace {

/// Touches what it gets, so that the batch path runs for real.
class HealthSum final : public ReactiveSystem<TestEntity> {
public:
    // Two triggers feed one collector: a health added or replaced, and a killed flag taken away.
    explicit HealthSum(TestContext& context)
        : ReactiveSystem(context.CreateCollector(Only(Index::Health).Added(), Only(Index::Killed).Removed())) {}
    int sum = 0;

private:
    bool Filter(TestEntity entity) const override { return entity.HasComponent(Index::Health); }
    void Execute(std::span<const TestEntity> entities) override {
        for (const TestEntity& entity : entities) {
            sum += Health(entity);
        }
    }
};

// One round leaves no live entity behind, but the caller must still clear its removal collector,
// which holds b.
void Exercise(TestContext& context, IExecuteSystem& system, int round) {
    const TestEntity a = context.CreateEntity();
    const TestEntity b = context.CreateEntity();
    AddHealth(a, round);
    // The index refuses duplicate keys, so b's value stays far from a's: in round 49 a goes up to
    // 51 while b has 1049.
    AddHealth(b, round + 1000);
    ReplaceHealth(a, round + 1);
    ReplaceHealth(a, round + 2);
    SetKilled(a, true);
    auto& position = b.CreateComponent<PositionComponent>(Index::Position);
    position.x = float(round);
    b.ReplaceComponent(Index::Position, position);
    // Both entities pass the filter here, so a round adds (round + 2) + (round + 1000) to the sum.
    system.Execute();
    SetKilled(a, false);
    a.RemoveComponent(Index::Health);
    b.RemoveComponent(Index::Position);
    a.Destroy();
    // Clearing the flag collected a again, but its health is gone: the filter drops it, and the
    // run only releases it.
    system.Execute();
    b.Destroy();
}

TEST(EntityAllocations, WarmChangesOfPlainComponentsAllocateNothing) {
    TestContext context;
    HealthSum system(context);
    context.GetGroup(Matcher<TestEntity>::AllOf({Index::Health}).NoneOf({Index::Killed}));
    context.GetGroup(Matcher<TestEntity>().AnyOf({Index::Health, Index::Position}));
    context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
        "Health", context.GetGroup(Only(Index::Health)),
        [](TestEntity, IComponent* component) { return static_cast<HealthComponent*>(component)->value; }));
    Collector<TestEntity> removals = context.CreateCollector(Only(Index::Position).Removed());

    // The first rounds may allocate; afterwards the same calls have to manage with what was kept
    // from them.
    for (int round = 0; round < 3; ++round) {
        Exercise(context, system, round);
        removals.ClearCollectedEntities();
    }

    int allocations = 0;
    {
        const AllocationScope scope;
        for (int round = 3; round < 50; ++round) {
            Exercise(context, system, round);
            removals.ClearCollectedEntities();
        }
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    // Guards against a zero count that came from a system that did no work.
    EXPECT_GT(system.sum, 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);

    // The counter itself sees an allocation made in its scope.
    const AllocationScope scope;
    auto made = std::make_unique<int>(1);
    EXPECT_EQ(scope.count(), 1);
}

} // namespace
} // namespace EntitiesTest
