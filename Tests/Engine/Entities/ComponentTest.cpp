/*
 * Checks who owns a component object over its life. Objects made by CreateComponent go back to a
 * pool for their index when they are removed, replaced or destroyed with their entity, and are
 * handed out again from there. A shared flag object stays outside this cycle. Object addresses and
 * pool counts make the reuse visible.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

namespace EntitiesTest {
namespace {

TEST(EntityComponents, RemovedAndReplacedObjectsAreHandedOutAgain) {
    TestContext context;
    const TestEntity a = context.CreateEntity();
    const TestEntity b = context.CreateEntity();
    AddHealth(a, 1);
    // Only the address matters from here on: the object passes from a to the pool and then to b.
    HealthComponent* first = &a.GetComponent<HealthComponent>(Index::Health);

    a.RemoveComponent(Index::Health);
    EXPECT_EQ(context.pooledComponentsCount(Index::Health), 1);
    AddHealth(b, 7);
    EXPECT_EQ(&b.GetComponent<HealthComponent>(Index::Health), first);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(context.pooledComponentsCount(Index::Health), 0);

    // A replace puts in another object and pools the previous one.
    ReplaceHealth(b, 8);
    HealthComponent* second = &b.GetComponent<HealthComponent>(Index::Health);
    EXPECT_NE(second, first);
    EXPECT_EQ(context.pooledComponentsCount(Index::Health), 1);
    // Two objects now take turns: the pooled one goes in and the other comes out.
    ReplaceHealth(b, 9);
    EXPECT_EQ(&b.GetComponent<HealthComponent>(Index::Health), first);
    EXPECT_EQ(Health(b), 9);

    // Destruction pools every component.
    auto& name = b.CreateComponent<NameComponent>(Index::Name);
    name.value = "frog";
    b.AddComponent(Index::Name, name);
    b.Destroy();
    // One was pooled by the last replace, the other by the destruction.
    EXPECT_EQ(context.pooledComponentsCount(Index::Health), 2);
    EXPECT_EQ(context.pooledComponentsCount(Index::Name), 1);
    EXPECT_EQ(&a.CreateComponent<NameComponent>(Index::Name), &name);
}

// One KilledComponent serves every killed entity, so pooling or deleting it for one would pull it
// from under the others.
TEST(EntityComponents, SharedFlagInstanceIsNeverPooled) {
    auto context = std::make_unique<TestContext>();
    const TestEntity a = context->CreateEntity();
    const TestEntity b = context->CreateEntity();
    SetKilled(a, true);
    SetKilled(b, true);
    EXPECT_EQ(&a.GetComponent(Index::Killed), &b.GetComponent(Index::Killed));
    SetKilled(a, false);
    b.Destroy();
    EXPECT_EQ(context->pooledComponentsCount(Index::Killed), 0);

    // The context must not delete what it did not make, also when it goes with the flag still set.
    SetKilled(context->CreateEntity(), true);
    context.reset();
    // Writes to the shared object to show that it outlived the context.
    EXPECT_NO_THROW(SharedKilled() = KilledComponent());
}

// Pooling the object here would let it be handed to another entity while this one still uses it.
TEST(EntityComponents, ReplacingWithTheSameObjectPoolsNothing) {
    TestContext context;
    const TestEntity entity = context.CreateEntity();
    auto& health = entity.CreateComponent<HealthComponent>(Index::Health);
    entity.ReplaceComponent(Index::Health, health); // absent: an add
    entity.ReplaceComponent(Index::Health, health);
    EXPECT_EQ(context.pooledComponentsCount(Index::Health), 0);
    EXPECT_EQ(&entity.GetComponent(Index::Health), &health);
}

TEST(EntityComponents, HasAllAndAnyFollowTheSlots) {
    TestContext context;
    const TestEntity entity = context.CreateEntity();
    AddHealth(entity, 1);
    SetKilled(entity, true);
    EXPECT_TRUE(entity.HasComponents({Index::Health, Index::Killed}));
    EXPECT_FALSE(entity.HasComponents({Index::Health, Index::Name}));
    EXPECT_TRUE(entity.HasAnyComponent({Index::Name, Index::Killed}));
    EXPECT_FALSE(entity.HasAnyComponent({Index::Name, Index::Position}));
    // Indices come in ascending order.
    EXPECT_THAT(entity.GetComponentIndices(), testing::ElementsAre(Index::Health, Index::Killed));
    // Losing all components is not destruction: the entity stays enabled.
    entity.RemoveAllComponents();
    EXPECT_TRUE(entity.GetComponentIndices().empty());
    EXPECT_TRUE(entity.isEnabled());
}

} // namespace
} // namespace EntitiesTest
