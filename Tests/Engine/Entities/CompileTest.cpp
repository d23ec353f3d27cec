/*
 * Takes the shortest path through the whole framework: a system list, a reactive system, a group
 * and a primary index, all driven by one added component.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

namespace EntitiesTest {
namespace {

class CountHealth final : public ReactiveSystem<TestEntity> {
public:
    explicit CountHealth(TestContext& context) : ReactiveSystem(context.CreateCollector(Only(Index::Health).Added())) {}
    int seen = 0;

private:
    bool Filter(TestEntity entity) const override { return entity.HasComponent(Index::Health); }
    void Execute(std::span<const TestEntity> entities) override { seen += int(entities.size()); }
};

TEST(EntityFramework, Compiles) {
    TestContext context;
    Systems systems;
    // The system's collector has to exist before the health is added, or the run below would find
    // nothing.
    auto& counter = systems.Add<CountHealth>(context);
    // The cast is unchecked and relies on the group matching health alone.
    context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
        "Health", context.GetGroup(Only(Index::Health)),
        [](TestEntity, IComponent* component) { return static_cast<HealthComponent*>(component)->value; }));
    TestEntity entity = context.CreateEntity();
    AddHealth(entity, 3);
    systems.Execute();
    EXPECT_EQ(counter.seen, 1);
    using HealthIndex = PrimaryEntityIndex<TestEntity, int>;
    // The key is the health value, so 3 leads back to the entity.
    EXPECT_EQ(context.GetEntityIndex<HealthIndex>("Health").GetEntity(3), entity);
}

} // namespace
} // namespace EntitiesTest
