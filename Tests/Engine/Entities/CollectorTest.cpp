/*
 * Follows entities from a component change into a collector and on through a reactive system's
 * filter and batch. Both collectors and running systems retain the entities they hold, so many
 * checks read retain counts: a live entity has one from its context, plus one per holder. Creation
 * indices stand for entities in the expectations, because they also show the order. HealthWatch
 * records what each run did and can act in the middle of one.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace EntitiesTest {
namespace {

using testing::ElementsAre;

// Works for destroyed entities too, as long as something still retains them.
std::vector<int> CreationIndices(std::span<const TestEntity> entities) {
    std::vector<int> indices;
    for (const TestEntity& entity : entities) {
        indices.push_back(entity.creationIndex());
    }
    return indices;
}

TEST(EntityCollector, GathersEachEntityOnceInOrderOfFirstCollection) {
    TestContext context;
    Collector<TestEntity> added = context.CreateCollector(Only(Index::Health).Added());
    Collector<TestEntity> removed = context.CreateCollector(Only(Index::Health).Removed());
    Collector<TestEntity> either =
        context.CreateCollector(Only(Index::Health).AddedOrRemoved(), Only(Index::Killed).Added());
    const TestEntity a = context.CreateEntity();
    const TestEntity b = context.CreateEntity();
    const TestEntity c = context.CreateEntity();

    // b gets its health before a, so the expected order is 1, 0 and not the order of creation.
    AddHealth(b, 1);
    AddHealth(a, 1);
    ReplaceHealth(b, 2); // collected again by all three, but already held
    SetKilled(c, true);
    // Only the third collector took c, through the killed flag; the destruction leaves it there.
    c.Destroy();
    // Brings a into the removal collector, behind b, which entered it when its health was
    // replaced.
    a.RemoveComponent(Index::Health);

    EXPECT_THAT(CreationIndices(added.collectedEntities()), ElementsAre(1, 0));
    EXPECT_THAT(CreationIndices(removed.collectedEntities()), ElementsAre(1, 0));
    EXPECT_THAT(CreationIndices(either.collectedEntities()), ElementsAre(1, 0, 2));
    // Each collector holds its entities once; the destroyed one keeps its slot.
    EXPECT_EQ(b.retainCount(), 4);
    // The context gave up its own hold when c was destroyed; the one left is the collector's.
    EXPECT_EQ(c.retainCount(), 1);
    EXPECT_EQ(context.retainedEntitiesCount(), 1);

    either.ClearCollectedEntities();
    EXPECT_EQ(either.count(), 0);
    EXPECT_EQ(c.retainCount(), 0);
    // The context and the two collectors that were not cleared.
    EXPECT_EQ(b.retainCount(), 3);

    // Deactivated, it neither holds nor gathers; activated again, it gathers from then on.
    added.Deactivate();
    EXPECT_EQ(added.count(), 0);
    ReplaceHealth(b, 3);
    EXPECT_EQ(added.count(), 0);
    added.Activate();
    // The replacement made while inactive was lost, so it takes this one to collect b again.
    ReplaceHealth(b, 4);
    EXPECT_THAT(CreationIndices(added.collectedEntities()), ElementsAre(1));
}

// A handle to a destroyed entity must not start to show the components of whichever entity gets
// its slot later.
TEST(EntityCollector, RetainedStaleEntityIsNeverTheNextOccupant) {
    TestContext context;
    Collector<TestEntity> removed = context.CreateCollector(Only(Index::Health).Removed());
    const TestEntity first = context.CreateEntity();
    AddHealth(first, 1);
    first.Destroy();
    const TestEntity second = context.CreateEntity(); // cannot take the held slot
    AddHealth(second, 2);
    second.Destroy();
    ASSERT_THAT(CreationIndices(removed.collectedEntities()), ElementsAre(0, 1));

    // Drops the last holds on both destroyed entities, which frees their slots for reuse.
    removed.ClearCollectedEntities();
    const TestEntity third = context.CreateEntity(); // takes a freed slot
    AddHealth(third, 3);
    EXPECT_FALSE(first.HasComponent(Index::Health));
    EXPECT_FALSE(second.HasComponent(Index::Health));
    // Reading through the old handle has to fail rather than return the 3 that belongs to the new
    // entity.
    EXPECT_THROW(first.GetComponent(Index::Health), EntityError);
    EXPECT_THROW(second.GetComponent(Index::Health), EntityError);
    EXPECT_EQ(Health(third), 3);
}

TEST(EntityCollector, OutlivingItsContextIsHarmless) {
    auto context = std::make_unique<TestContext>();
    Collector<TestEntity> collector = context->CreateCollector(Only(Index::Health).Added());
    AddHealth(context->CreateEntity(), 1);
    // The collector still holds an entity at this point, so its later release has to work without
    // the context.
    context.reset();
    EXPECT_EQ(collector.count(), 1);
    EXPECT_NO_THROW(collector.ClearCollectedEntities());
    EXPECT_NO_THROW(collector.Activate());
}

/// Writes down every run: what the filter saw and what reached the batch.
class HealthWatch final : public ReactiveSystem<TestEntity> {
public:
    explicit HealthWatch(TestContext& context) : ReactiveSystem(context.CreateCollector(Only(Index::Health))) {}

    // Mutable because Filter is const and still has to write down what it was asked.
    mutable std::vector<int> filtered;
    std::vector<std::vector<int>> batches;
    // Runs inside the batch, if set, so that a test can change entities or throw at that moment.
    std::function<void(std::span<const TestEntity>)> during;

private:
    bool Filter(TestEntity entity) const override {
        filtered.push_back(entity.creationIndex());
        // The presence check comes first: a collected entity may have lost its health before the
        // run.
        return entity.HasComponent(Index::Health) && Health(entity) > 0;
    }
    void Execute(std::span<const TestEntity> entities) override {
        batches.push_back(CreationIndices(entities));
        if (during) {
            during(entities);
        }
    }
};

// Pins the order of a run: filter, clear the collector, execute the batch, release its entities.
TEST(EntityReactiveSystem, FiltersClearsExecutesAndReleases) {
    TestContext context;
    HealthWatch watch(context);
    // The override that takes a span hides the one without arguments, so a run is started through
    // the interface.
    IExecuteSystem& run = watch;

    run.Execute(); // nothing collected: not even the filter is asked
    EXPECT_TRUE(watch.filtered.empty());

    const TestEntity a = context.CreateEntity();
    const TestEntity b = context.CreateEntity();
    const TestEntity c = context.CreateEntity();
    AddHealth(c, 1);
    AddHealth(a, 0); // filtered out
    AddHealth(b, 2);
    std::vector<int> heldDuring;
    watch.during = [&](std::span<const TestEntity> entities) {
        heldDuring.push_back(entities[0].retainCount());
        EXPECT_EQ(watch.collector().count(), 0); // cleared before the batch runs
        ReplaceHealth(a, 5);                     // collected for the next run
    };
    run.Execute();
    // The filter is asked in order of collection: c, a, b. The value 0 keeps a out, which leaves
    // 2, 1 for the batch.
    EXPECT_THAT(watch.filtered, ElementsAre(2, 0, 1));
    EXPECT_THAT(watch.batches, ElementsAre(ElementsAre(2, 1)));
    EXPECT_THAT(heldDuring, ElementsAre(2)); // the context and the system
    EXPECT_EQ(c.retainCount(), 1);

    // With the hook still set, this run would collect a once more.
    watch.during = nullptr;
    run.Execute();
    EXPECT_THAT(watch.batches, ElementsAre(ElementsAre(2, 1), ElementsAre(0)));

    // A batch that is filtered away entirely does not run; the collector is still cleared.
    ReplaceHealth(b, 0);
    run.Execute();
    EXPECT_EQ(watch.batches.size(), 2u);
    EXPECT_EQ(watch.collector().count(), 0);
    // An entity that the filter turned down is released as well.
    EXPECT_EQ(b.retainCount(), 1);
}

// A hold that survived the exception would keep the slot occupied after the entity is destroyed.
TEST(EntityReactiveSystem, ReleasesTheBatchWhenItsRunThrows) {
    TestContext context;
    HealthWatch watch(context);
    const TestEntity entity = context.CreateEntity();
    AddHealth(entity, 1);
    watch.during = [](std::span<const TestEntity>) { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(static_cast<IExecuteSystem&>(watch).Execute(), std::runtime_error);
    EXPECT_EQ(entity.retainCount(), 1);
    entity.Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
}

// Clear drops what was collected and leaves the system active, whereas Deactivate stops the
// collecting until Activate.
TEST(EntityReactiveSystem, ClearDeactivateAndActivate) {
    TestContext context;
    HealthWatch watch(context);
    IReactiveSystem& system = watch;
    const TestEntity entity = context.CreateEntity();
    AddHealth(entity, 1);
    system.Clear();
    system.Execute();
    EXPECT_TRUE(watch.batches.empty());

    system.Deactivate();
    ReplaceHealth(entity, 2);
    system.Execute();
    EXPECT_TRUE(watch.batches.empty());

    system.Activate();
    // A fresh change is needed, and gives exactly one batch with the entity once.
    ReplaceHealth(entity, 3);
    system.Execute();
    EXPECT_THAT(watch.batches, ElementsAre(ElementsAre(0)));
}

} // namespace
} // namespace EntitiesTest
