/*
 * Tests groups and the primary index built on top of them. A group follows the entities that fit
 * its matcher and reports every change together with the component objects involved; the index
 * takes its keys from those objects. GroupLog turns the reports into lines that can be compared.
 * The index tests rely on the order shown by the group tests, with the removal reported before the
 * addition.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace EntitiesTest {
namespace {

using testing::ElementsAre;

// Health values in these tests are not negative, so -1 marks a missing object.
int ValueOf(IComponent* component) {
    return component ? static_cast<HealthComponent*>(component)->value : -1;
}

/// Writes down what a group reports, with the health values of the objects handed over.
struct GroupLog {
    // The handlers capture this, so a log must not be moved or go away while its group can still
    // report.
    explicit GroupLog(Group<TestEntity>& group) {
        group.onEntityAdded.Add([this](Group<TestEntity>&, TestEntity entity, int, IComponent* component) {
            lines.push_back(fmt::format("added {} {}", entity.creationIndex(), ValueOf(component)));
        });
        group.onEntityRemoved.Add([this](Group<TestEntity>&, TestEntity entity, int, IComponent* component) {
            lines.push_back(fmt::format("removed {} {}", entity.creationIndex(), ValueOf(component)));
        });
        group.onEntityUpdated.Add(
            [this](Group<TestEntity>&, TestEntity entity, int, IComponent* previous, IComponent* current) {
                lines.push_back(
                    fmt::format("updated {} {}->{}", entity.creationIndex(), ValueOf(previous), ValueOf(current)));
            });
    }
    std::vector<std::string> lines;
};

// One replace makes three reports: the old object removed, the new one added, then an update with
// both.
TEST(EntityGroup, ReportsAddReplaceRemoveInOrder) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Only(Index::Health));
    GroupLog log(group);
    const TestEntity entity = context.CreateEntity();

    ReplaceHealth(entity, 1); // absent, so an add
    ReplaceHealth(entity, 2);
    // The group compares no values: 2 replaced by 2 is reported in full.
    ReplaceHealth(entity, 2); // equal values still count
    entity.RemoveComponent(Index::Health);
    AddHealth(entity, 3);
    entity.Destroy();

    // Adds and removals make one line, a replace three: 1 + 3 + 3 + 1 + 1 + 1 gives the ten lines.
    EXPECT_THAT(log.lines, ElementsAre("added 0 1", "removed 0 1", "added 0 2", "updated 0 1->2", "removed 0 2",
                                       "added 0 2", "updated 0 2->2", "removed 0 2", "added 0 3", "removed 0 3"));
}

TEST(EntityGroup, MembershipFollowsAllAnyAndNoneOf) {
    TestContext context;
    const TestEntity health = context.CreateEntity();
    AddHealth(health, 1);
    const TestEntity killed = context.CreateEntity();
    AddHealth(killed, 1);
    SetKilled(killed, true);
    const TestEntity named = context.CreateEntity();
    // Has a name but no health, so that any-of can be told apart from all-of.
    named.AddComponent(Index::Name, named.CreateComponent<NameComponent>(Index::Name));

    struct Case {
        Matcher<TestEntity> matcher;
        std::vector<TestEntity> members;
    };
    const std::vector<Case> cases{
        {Only(Index::Health), {health, killed}},
        {Matcher<TestEntity>::AllOf({Index::Health, Index::Killed}), {killed}},
        {Matcher<TestEntity>::AllOf({Index::Health}).NoneOf({Index::Killed}), {health}},
        {Matcher<TestEntity>().AnyOf({Index::Killed, Index::Name}), {killed, named}},
        {Matcher<TestEntity>().AnyOf({Index::Health, Index::Name}).NoneOf({Index::Killed}), {health, named}},
    };
    // All groups are asked for after the entities exist, so this tests the first filling and not
    // the later updates.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.matcher.ToString());
        // Filled from the entities that exist, in order of creation.
        Group<TestEntity>& group = context.GetGroup(row.matcher);
        EXPECT_EQ(group.GetEntities().ToVector(), row.members);
    }

    // Then kept current: clearing the flag moves the entity between the none-of and all-of groups.
    SetKilled(killed, false);
    EXPECT_THAT(context.GetGroup(cases[1].matcher).GetEntities().ToVector(), ElementsAre());
    // The entity that was killed joins behind the one already there.
    EXPECT_THAT(context.GetGroup(cases[2].matcher).GetEntities().ToVector(), ElementsAre(health, killed));
    // A matcher with nothing but exclusions is refused.
    EXPECT_THROW(context.GetGroup(Matcher<TestEntity>().NoneOf({Index::Killed})), EntityError);

    // A dying entity loses its components one by one, and must not enter a group on the way out.
    Group<TestEntity>& namedOnly = context.GetGroup(Matcher<TestEntity>::AllOf({Index::Name}).NoneOf({Index::Health}));
    // The health keeps the entity out of this group. If the group were checked after each removal,
    // losing health before the name would let it in for a moment.
    AddHealth(named, 1);
    // Attached after the health is added, so the departure that caused is not in the log.
    GroupLog log(namedOnly);
    named.Destroy();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(namedOnly.count(), 0);
}

TEST(EntityGroup, OneGroupPerDistinctMatcher) {
    TestContext context;
    int created = 0;
    context.onGroupCreated.Add([&](ContextBase&, GroupBase&) { ++created; });
    Group<TestEntity>& group = context.GetGroup(Matcher<TestEntity>::AllOf({Index::Killed, Index::Health}));
    // Neither the order of the indices nor a repeated one makes a different matcher.
    EXPECT_EQ(&context.GetGroup(Matcher<TestEntity>::AllOf({Index::Health, Index::Killed, Index::Health})), &group);
    EXPECT_EQ(&context.GetGroup(Matcher<TestEntity>::AllOf({Only(Index::Health), Only(Index::Killed)})), &group);
    EXPECT_NE(&context.GetGroup(Matcher<TestEntity>().AnyOf({Index::Health, Index::Killed})), &group);
    // The all-of group was made once for three requests; the any-of group is the second.
    EXPECT_EQ(created, 2);

    // Combining matchers takes only single-component ones, and keeps their names for printing.
    const auto both = Matcher<TestEntity>::AllOf({Only(Index::Health), Only(Index::Killed)});
    EXPECT_EQ(both.NoneOf({Index::Name}).ToString(), "AllOf(Health, Killed).NoneOf(Name)");
    // This one has two components, so it cannot be a part of another.
    EXPECT_THROW(Matcher<TestEntity>::AllOf({both}), EntityError);
}

// Callers may destroy, change or create entities while they loop over a group.
TEST(EntityGroup, PassOverMembersSurvivesChangesDuringIt) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Only(Index::Health));
    std::vector<TestEntity> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(context.CreateEntity());
        AddHealth(made.back(), i);
    }

    std::vector<int> seen;
    for (const TestEntity entity : group.GetEntities()) {
        seen.push_back(entity.creationIndex());
        if (entity == made[0]) {
            // Three kinds of change during the first step: a member destroyed, a member that stops
            // matching, and a new member.
            made[1].Destroy();
            made[3].RemoveComponent(Index::Health);
            AddHealth(context.CreateEntity(), 9);
        }
    }
    // The pass sees the members as they were when it began; the group has moved on.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
    std::vector<int> now;
    for (const TestEntity entity : group.GetEntities()) {
        now.push_back(entity.creationIndex());
    }
    // 1 was destroyed, 3 lost its health, and 4 is the entity made during the pass.
    EXPECT_THAT(now, ElementsAre(0, 2, 4));

    // Starts with an entity that has left the group, to show that old contents are replaced and
    // not added to.
    std::vector<TestEntity> buffer{made[3]};
    EXPECT_EQ(&group.GetEntities(buffer), &buffer);
    EXPECT_EQ(buffer.size(), 3u);
}

TEST(EntityGroup, SingleEntityIsNoneOneOrAnError) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Only(Index::Killed));
    // No member is a normal answer and gives a null handle; only more than one is an error.
    EXPECT_TRUE(group.GetSingleEntity().IsNull());
    const TestEntity first = context.CreateEntity();
    SetKilled(first, true);
    EXPECT_EQ(group.GetSingleEntity(), first);
    SetKilled(context.CreateEntity(), true);
    // Written out instead of EXPECT_THROW because the message is checked too: it has to name the
    // group.
    try {
        group.GetSingleEntity();
        FAIL() << "two members must throw";
    } catch (const EntityError& error) {
        EXPECT_THAT(error.message(), testing::HasSubstr("AllOf(Killed)"));
    }
}

using HealthIndex = PrimaryEntityIndex<TestEntity, int>;

// Call this while no entity has health: the key function reads the component without a null check.
HealthIndex& AddHealthIndex(TestContext& context) {
    context.AddEntityIndex(std::make_unique<HealthIndex>(
        "Health", context.GetGroup(Only(Index::Health)),
        [](TestEntity, IComponent* component) { return static_cast<HealthComponent*>(component)->value; }));
    return context.GetEntityIndex<HealthIndex>("Health");
}

TEST(EntityPrimaryIndex, FollowsAddReplaceRemoveAndDestroy) {
    TestContext context;
    HealthIndex& index = AddHealthIndex(context);
    const TestEntity entity = context.CreateEntity();

    AddHealth(entity, 5);
    EXPECT_EQ(index.GetEntity(5), entity);
    // The index retains under its own address, so its hold can be told from others.
    EXPECT_TRUE(entity.IsRetainedBy(&index));
    // The key comes from the objects handed over: the old one leaves, the new one enters.
    ReplaceHealth(entity, 6);
    EXPECT_TRUE(index.GetEntity(5).IsNull());
    EXPECT_EQ(index.GetEntity(6), entity);
    // The removal frees key 6 before the addition claims it, so an equal key does not count as a
    // duplicate.
    ReplaceHealth(entity, 6);
    EXPECT_EQ(index.GetEntity(6), entity);
    // One hold by the context and one by the index; the replacements have not piled up more.
    EXPECT_EQ(entity.retainCount(), 2);

    entity.RemoveComponent(Index::Health);
    EXPECT_TRUE(index.GetEntity(6).IsNull());
    EXPECT_FALSE(entity.IsRetainedBy(&index));

    AddHealth(entity, 7);
    entity.Destroy();
    EXPECT_TRUE(index.GetEntity(7).IsNull());
    // The index let go during the destruction; a hold left here would keep the slot from being
    // reused.
    EXPECT_EQ(entity.retainCount(), 0);
    EXPECT_EQ(index.count(), 0);
}

TEST(EntityPrimaryIndex, DuplicateKeyThrowsAndKeepsTheFirst) {
    TestContext context;
    HealthIndex& index = AddHealthIndex(context);
    const TestEntity first = context.CreateEntity();
    const TestEntity second = context.CreateEntity();
    AddHealth(first, 3);
    // The exception passes out through AddHealth, yet the second entity has its component by then,
    // which is why it can be removed below.
    EXPECT_THROW(AddHealth(second, 3), EntityError);
    EXPECT_EQ(index.GetEntity(3), first);
    // The second never entered the index, so losing its component leaves the first in place.
    second.RemoveComponent(Index::Health);
    // Removing key 3 by value alone would have thrown out the first entity.
    EXPECT_EQ(index.GetEntity(3), first);

    // Different keys do not help: the name Health is taken within the context.
    const auto byCreation = [](TestEntity entity, IComponent*) { return entity.creationIndex(); };
    EXPECT_THROW(context.AddEntityIndex(
                     std::make_unique<HealthIndex>("Health", context.GetGroup(Only(Index::Health)), byCreation)),
                 EntityError);
    EXPECT_THROW(context.GetEntityIndex("Missing"), EntityError);
    // The name exists but the key type differs, which must throw rather than give a wrongly typed
    // index.
    EXPECT_THROW((context.GetEntityIndex<PrimaryEntityIndex<TestEntity, float>>("Health")), EntityError);
}

TEST(EntityPrimaryIndex, FillsFromAGroupThatHasMembers) {
    TestContext context;
    const TestEntity entity = context.CreateEntity();
    AddHealth(entity, 4);
    // Accepts a null component and then reads the health from the entity itself, since members
    // found at the start come without a change that hands over an object.
    HealthIndex index("Late", context.GetGroup(Only(Index::Health)), [](TestEntity e, IComponent* component) {
        return component ? static_cast<HealthComponent*>(component)->value : Health(e);
    });
    EXPECT_EQ(index.GetEntity(4), entity);
}

} // namespace
} // namespace EntitiesTest
