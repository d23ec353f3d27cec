/*
 * Checks that a handle stays tied to the one entity it was made for, even after another entity has
 * taken over the same slot. A context creates entities and hands freed slots out again, while
 * groups and entity lists give back handles. Destroying an entity ends the context's hold on it,
 * and a retain by another owner keeps the slot taken until the matching release. ExpectUnusable
 * gathers the answers expected once an entity cannot be used, and the tests apply it to null
 * handles, destroyed entities and entities whose context is gone.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <unordered_set>

namespace EntitiesTest {
namespace {

// Splits the interface in two: questions about the entity answer false without throwing, whereas
// reading, changing or destroying it throws EntityError.
void ExpectUnusable(const TestEntity& entity) {
    EXPECT_FALSE(entity.isEnabled());
    EXPECT_FALSE(bool(entity));
    EXPECT_FALSE(entity.HasComponent(Index::Health));
    EXPECT_FALSE(entity.HasComponents({Index::Health}));
    // An empty list names no component that could be missing, yet the answer is still false, so
    // the state of the handle counts before the contents of the list.
    EXPECT_FALSE(entity.HasComponents({}));
    EXPECT_FALSE(entity.HasAnyComponent({Index::Health, Index::Name}));
    EXPECT_THROW(entity.GetComponent(Index::Health), EntityError);
    EXPECT_THROW(AddHealth(entity, 1), EntityError);
    EXPECT_THROW(ReplaceHealth(entity, 1), EntityError);
    EXPECT_THROW(entity.RemoveComponent(Index::Health), EntityError);
    EXPECT_THROW(entity.RemoveAllComponents(), EntityError);
    EXPECT_THROW(entity.Destroy(), EntityError);
}

TEST(EntityHandle, StaleHandleNeverReachesTheSlotsNextOccupant) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Only(Index::Health));
    const TestEntity first = context.CreateEntity();
    AddHealth(first, 5);
    // Taken while the entity is alive, so that the list holds a handle which goes stale with the
    // Destroy below.
    const EntityList<TestEntity> before = group.GetEntities();
    first.Destroy();

    ExpectUnusable(first);
    EXPECT_EQ(context.count(), 0);

    // The only slot is free again, so the next entity takes it.
    const TestEntity second = context.CreateEntity();
    AddHealth(second, 9);
    ASSERT_TRUE(second.isEnabled());
    EXPECT_NE(first, second);
    // Checked again now that the slot is occupied: a handle that looked at the slot alone would
    // find the Health of 9 here.
    ExpectUnusable(first);
    EXPECT_FALSE(context.HasEntity(first));
    EXPECT_TRUE(context.HasEntity(second));
    EXPECT_EQ(Health(second), 9);

    // A list taken before still names the old occupant, which the group no longer knows.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0], first);
    EXPECT_FALSE(group.ContainsEntity(before[0]));
    EXPECT_TRUE(group.ContainsEntity(second));
    EXPECT_THAT(group.GetEntities().ToVector(), testing::ElementsAre(second));
}

TEST(EntityHandle, RetainedDestroyedEntityKeepsItsSlotUntilTheLastRelease) {
    TestContext context;
    const TestEntity entity = context.CreateEntity();
    EXPECT_EQ(entity.retainCount(), 1); // the context's own hold
    // The address identifies the owner and the value is not used. A second retain with the same
    // address throws instead of counting twice.
    int owner = 0;
    entity.Retain(&owner);
    EXPECT_THROW(entity.Retain(&owner), EntityError);
    entity.Destroy();

    EXPECT_FALSE(entity.isEnabled());
    // The count went from 1 to 2 with the retain and is back at 1, because Destroy gave up the
    // context's hold and left the owner's.
    EXPECT_EQ(entity.retainCount(), 1);
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    const TestEntity other = context.CreateEntity();
    AddHealth(other, 1);
    EXPECT_FALSE(entity.HasComponent(Index::Health));
    // The retained entity still occupies its slot, so the new one has to get another index.
    EXPECT_NE(entity.creationIndex(), other.creationIndex());

    int stranger = 0;
    // A release must come from an owner that holds the entity. The failed call leaves the count
    // alone, so the proper release below still finds 1 to take away.
    EXPECT_THROW(entity.Release(&stranger), EntityError);
    entity.Release(&owner);
    EXPECT_EQ(entity.retainCount(), 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    // Stale now: it cannot be retained or released again.
    EXPECT_THROW(entity.Retain(&owner), EntityError);
    EXPECT_THROW(entity.Release(&owner), EntityError);

    const TestEntity reused = context.CreateEntity();
    EXPECT_TRUE(reused.isEnabled());
    EXPECT_FALSE(entity.isEnabled());
    EXPECT_FALSE(entity.IsRetainedBy(&owner));
}

TEST(EntityHandle, NullAndGoneContextHandlesTestFalse) {
    const TestEntity null;
    EXPECT_TRUE(null.IsNull());
    ExpectUnusable(null);

    auto context = std::make_unique<TestContext>();
    const TestEntity entity = context->CreateEntity();
    AddHealth(entity, 3);
    int owner = 0;
    entity.Retain(&owner);
    // The context goes while an outside owner still holds the entity. Releasing afterwards must
    // stay quiet so that owners can clean up in either order, but a new retain has nothing to
    // attach to and throws.
    context.reset();
    ExpectUnusable(entity);
    EXPECT_EQ(entity.context(), nullptr);
    EXPECT_NO_THROW(entity.Release(&owner));
    EXPECT_THROW(entity.Retain(&owner), EntityError);
}

TEST(EntityHandle, BelongsOnlyToItsOwnContext) {
    TestContext mine;
    TestContext other;
    const TestEntity entity = mine.CreateEntity();
    AddHealth(entity, 1);
    const TestEntity stranger = other.CreateEntity(); // the same slot, in another context
    AddHealth(stranger, 1);
    EXPECT_NE(entity, stranger);
    EXPECT_FALSE(other.HasEntity(entity));
    EXPECT_FALSE(other.GetGroup(Only(Index::Health)).ContainsEntity(entity));
    EXPECT_TRUE(mine.GetGroup(Only(Index::Health)).ContainsEntity(entity));
}

TEST(EntityHandle, OrderingAndHashingStayFixedForAHandlesLife) {
    TestContext context;
    const TestEntity a = context.CreateEntity();
    const TestEntity b = context.CreateEntity();
    const TestEntity c = context.CreateEntity();
    // The keys go in as c, a, b, so the order 1, 2, 3 read back below comes from comparing
    // handles, not from inserting them.
    std::map<TestEntity, int> ordered{{c, 3}, {a, 1}, {b, 2}};
    std::unordered_set<TestEntity> hashed{a, b, c};
    b.Destroy();
    const TestEntity d = context.CreateEntity(); // takes b's slot

    std::vector<int> values;
    for (const auto& [entity, value] : ordered) {
        values.push_back(value);
    }
    EXPECT_THAT(values, testing::ElementsAre(1, 2, 3));
    // The entity behind b is destroyed, yet its key is still found. Comparison and hash must not
    // depend on whether the entity lives, or containers holding handles would break.
    EXPECT_EQ(ordered.count(b), 1u);
    EXPECT_EQ(ordered.count(d), 0u);
    EXPECT_TRUE(hashed.contains(b));
    EXPECT_FALSE(hashed.contains(d));
    // Although d sits in the slot of b, it sorts after c, so the slot alone does not decide the
    // order.
    EXPECT_LT(c, d);
}

TEST(EntityHandle, ErrorsNameTheComponentAndSayWhatToDo) {
    TestContext context;
    const TestEntity entity = context.CreateEntity();
    AddHealth(entity, 4);
    try {
        AddHealth(entity, 5);
        FAIL() << "a second add must throw";
    } catch (const EntityError& error) {
        EXPECT_THAT(error.message(), testing::HasSubstr("Health"));
        EXPECT_THAT(error.hint(), testing::HasSubstr("ReplaceComponent"));
        EXPECT_EQ(std::string(error.what()), error.message() + "\n" + error.hint());
    }
    // The refused add left the first value, 4, in place.
    EXPECT_EQ(Health(entity), 4);
    EXPECT_THROW(entity.RemoveComponent(Index::Name), EntityError);
    EXPECT_THROW(entity.GetComponent(Index::Name), EntityError);
    // If HasComponent answered true, the void() branch would run and throw nothing, so this one
    // line covers both the query giving false and the removal throwing.
    EXPECT_THROW(entity.HasComponent(Index::Total) ? void() : entity.RemoveComponent(Index::Total), EntityError);
    EXPECT_FALSE(entity.HasComponent(-1));
    EXPECT_EQ(entity.ToString(), "Entity_0(Health)");
}

} // namespace
} // namespace EntitiesTest
