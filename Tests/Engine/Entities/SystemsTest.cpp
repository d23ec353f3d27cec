/*
 * Checks how a group of systems passes its steps on to its members, including groups nested inside
 * it. The first test has the members write to a shared log, whose lines show who was called and in
 * which order. The second uses collectors on a context and counts runs, to show that clearing,
 * deactivating and activating work at each depth.
 */
#include "Tests/Engine/Entities/EntityFixture.h"

#include <gmock/gmock.h>

namespace EntitiesTest {
namespace {

using testing::ElementsAre;

/// Takes part in every step and writes its name and the step down.
class EveryStep final : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
public:
    EveryStep(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Initialize() override { _log.push_back("initialize " + _name); }
    void Execute() override { _log.push_back("execute " + _name); }
    void Cleanup() override { _log.push_back("cleanup " + _name); }
    void TearDown() override { _log.push_back("tear down " + _name); }

private:
    // Held by reference and shared between systems, so the log must outlive the group that owns
    // them.
    std::vector<std::string>& _log;
    std::string _name;
};

// Implements a single step, so it must appear in the cleanup part of the log and be passed over in
// the others.
class OnlyCleanup final : public ICleanupSystem {
public:
    explicit OnlyCleanup(std::vector<std::string>& log) : _log(log) {}
    void Cleanup() override { _log.push_back("cleanup only"); }

private:
    std::vector<std::string>& _log;
};

/// Counts its runs; the reactive operations are what the group must reach.
class KilledWatch final : public ReactiveSystem<TestEntity> {
public:
    explicit KilledWatch(TestContext& context) : ReactiveSystem(context.CreateCollector(Only(Index::Killed))) {}
    int runs = 0;

private:
    bool Filter(TestEntity) const override { return true; }
    // Counts calls, not entities, so several changes handled together raise it by one.
    void Execute(std::span<const TestEntity>) override { ++runs; }
};

TEST(EntitySystems, StepsVisitTheMembersThatTakePartInOrderOfAdding) {
    std::vector<std::string> log;
    Systems systems;
    auto inner = std::make_unique<Systems>();
    inner->Add<EveryStep>(log, "inner");
    inner->Add<OnlyCleanup>(log);
    // This form of Add returns the new system itself, so Initialize reaches it alone. The line it
    // writes is removed by the clear below.
    systems.Add<EveryStep>(log, "first").Initialize();
    systems.Add(std::move(inner)).Add(std::make_unique<EveryStep>(log, "last"));
    log.clear();

    systems.Initialize();
    systems.Execute();
    systems.Cleanup();
    systems.TearDown();
    // A nested group runs in its own place among the members, so its two systems write their lines
    // between first and last.
    EXPECT_THAT(log, ElementsAre("initialize first", "initialize inner", "initialize last", "execute first",
                                 "execute inner", "execute last", "cleanup first", "cleanup inner", "cleanup only",
                                 "cleanup last", "tear down first", "tear down inner", "tear down last"));
    EXPECT_THROW(systems.Add(nullptr), EntityError);
}

TEST(EntitySystems, ReactiveOperationsReachNestedGroups) {
    TestContext context;
    Systems systems;
    KilledWatch& outer = systems.Add<KilledWatch>(context);
    auto nested = std::make_unique<Systems>();
    KilledWatch& inner = nested->Add<KilledWatch>(context);
    systems.Add(std::move(nested));
    const TestEntity entity = context.CreateEntity();

    SetKilled(entity, true);
    // The change is already collected by now. Clearing throws it away, so the Execute that follows
    // has nothing to hand over.
    systems.ClearReactiveSystems();
    systems.Execute();
    EXPECT_EQ(outer.runs + inner.runs, 0);

    // Changes made while the systems are inactive are not kept for later, which is why activating
    // them below yields one run and not two.
    systems.DeactivateReactiveSystems();
    SetKilled(entity, false);
    SetKilled(entity, true);
    systems.Execute();
    EXPECT_EQ(outer.runs + inner.runs, 0);

    systems.ActivateReactiveSystems();
    // Killed is still true from before, so it is set to false first to make the next line a real
    // change.
    SetKilled(entity, false);
    SetKilled(entity, true);
    systems.Execute();
    EXPECT_EQ(outer.runs, 1);
    EXPECT_EQ(inner.runs, 1);
    // One hold is what a new entity has from its context, so neither watcher has left a retain
    // behind.
    EXPECT_EQ(entity.retainCount(), 1);
}

} // namespace
} // namespace EntitiesTest
