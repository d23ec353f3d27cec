/*
 * Covers what the context does for entities as a whole: reset, events, listing and its
 * description. A reset destroys the entities, empties the context's collectors and restarts the
 * creation index, but it fails if someone else still retains an entity. Creation indices run on
 * while slots are reused, which is why the tests identify entities by them.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace EntitiesTest {
namespace {

using testing::ElementsAre;

TEST(EntityContext, ResetFailsWhileEntitiesAreRetained) {
    TestContext context;
    // Only its address is used, as the identity of the one who retains.
    int owner = 0;
    std::vector<TestEntity> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(context.CreateEntity());
        AddHealth(held.back(), i);
        held.back().Retain(&owner);
    }
    // A fourth entity without an extra hold, so that three of four are retained below.
    context.CreateEntity();
    EXPECT_EQ(context.creationIndex(), 4);

    EXPECT_THROW(context.Reset(), EntityError);
    // Every entity is destroyed all the same; only the counter stays, since slots are still held.
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 3);
    EXPECT_EQ(context.creationIndex(), 4);

    for (const TestEntity& entity : held) {
        entity.Release(&owner);
    }
    // With the holds gone the same call succeeds and numbering starts again from 0.
    context.Reset();
    EXPECT_EQ(context.creationIndex(), 0);
    EXPECT_EQ(context.CreateEntity().creationIndex(), 0);
}

TEST(EntityContext, ResetEmptiesTheCollectorsOfTheContext) {
    TestContext context;
    Collector<TestEntity> added = context.CreateCollector(Only(Index::Health).Added());
    Collector<TestEntity> removed = context.CreateCollector(Only(Index::Health).Removed());
    Collector<TestEntity> moved = context.CreateCollector(Only(Index::Name));
    // After the move, the reset has to empty the collector at its new place, not the one it was
    // moved from.
    Collector<TestEntity> target = std::move(moved);
    for (int i = 0; i < 3; ++i) {
        const TestEntity entity = context.CreateEntity();
        AddHealth(entity, i);
        entity.AddComponent(Index::Name, entity.CreateComponent<NameComponent>(Index::Name));
    }
    ASSERT_EQ(added.count(), 3);
    ASSERT_EQ(target.count(), 3);

    // The removal collector gathers every holder while the reset destroys it; none may block the reset.
    context.Reset();
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(target.count(), 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.creationIndex(), 0);

    // They go on collecting afterwards, and a collector that is gone is no obstacle.
    { Collector<TestEntity> shortLived = context.CreateCollector(Only(Index::Health).Removed()); }
    // The first reset must leave the surviving collectors active; this entity proves it for both
    // triggers.
    const TestEntity next = context.CreateEntity();
    AddHealth(next, 7);
    EXPECT_EQ(added.count(), 1);
    next.RemoveComponent(Index::Health);
    EXPECT_EQ(removed.count(), 1);
    context.Reset();
    EXPECT_EQ(removed.count(), 0);
}

TEST(EntityContext, RaisesItsEventsInOrder) {
    TestContext context;
    std::vector<std::string> events;
    const auto record = [&](const char* what) {
        // The handler copies the pointer to the word, since the parameter of the outer lambda is
        // gone when an event fires, and refers to the list, which outlives the calls.
        return [&events, what](ContextBase& from, Entity entity) {
            events.push_back(fmt::format("{} {} {} {}", from.ToString(), what, entity.creationIndex(),
                                         entity.isEnabled() ? "enabled" : "not enabled"));
        };
    };
    context.onEntityCreated.Add(record("created"));
    context.onEntityWillBeDestroyed.Add(record("will be destroyed"));
    context.onEntityDestroyed.Add(record("destroyed"));
    context.onGroupCreated.Add([&](ContextBase&, GroupBase& group) { events.push_back(group.ToString()); });

    const TestEntity entity = context.CreateEntity();
    context.GetGroup(Only(Index::Health));
    entity.Destroy();
    // The first destruction event still sees an enabled entity, so its handlers can use it; by the
    // second it is disabled.
    EXPECT_THAT(events, ElementsAre("Test created 0 enabled", "Group(AllOf(Health))",
                                    "Test will be destroyed 0 enabled", "Test destroyed 0 not enabled"));
}

TEST(EntityContext, EntitiesAreListedInOrderOfCreation) {
    TestContext context;
    std::vector<TestEntity> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(context.CreateEntity());
    }
    // Frees two slots in the middle, so that order by slot and order by creation can differ.
    made[1].Destroy();
    made[3].Destroy();
    made.push_back(context.CreateEntity()); // takes a freed slot, still listed last
    std::vector<int> listed;
    for (const TestEntity entity : context.GetEntities()) {
        listed.push_back(entity.creationIndex());
    }
    EXPECT_THAT(listed, ElementsAre(0, 2, 4, 5));
    context.DestroyAllEntities();
    EXPECT_EQ(context.count(), 0);
    EXPECT_TRUE(context.GetEntities().empty());
}

TEST(EntityContext, DescriptionMustCoverEveryIndex) {
    // Two components but one name: a partial list is refused, while an empty one gets made-up
    // names.
    EXPECT_THROW(Context<TestEntity>(2, 0, ContextInfo{"Short", {"A"}, {}}), EntityError);
    Context<TestEntity> unnamed(2, 10, ContextInfo{"Unnamed", {}, {}});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(unnamed.contextInfo().componentNames, (std::vector<std::string>{"Index 0", "Index 1"}));
    // The second constructor argument is where the creation index starts.
    EXPECT_EQ(unnamed.CreateEntity().creationIndex(), 10);
    EXPECT_EQ(unnamed.ToString(), "Unnamed");
}

} // namespace
} // namespace EntitiesTest
