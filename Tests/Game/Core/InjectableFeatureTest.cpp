/*
 * Checks in what order a feature injects itself and its children, by letting the recording systems
 * and features append their names to one shared log from Init. The outer feature nests an
 * injectable feature and a plain group, so the log also shows how the walk descends. Injecting
 * into a started container gives a walk list by list, with repeats. Injecting before the start
 * puts the work off until Start, and then each object is logged once.
 */
#include "_Game/Sources/Core/InjectableFeature.h"
#include "Engine/Injection/Container.h"

#include <gmock/gmock.h>

using namespace Engine::Entities;
using Kelmaro::InjectableFeature;

namespace {

struct Clock {};

/// Records each injection, and what it was given.
class RecordingSystem : public Engine::Injectable {
public:
    RecordingSystem(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    void Init() override {
        _log.push_back(_name);
        // Init runs after the injected member has been filled, so the service can be dereferenced
        // here. Its address is kept to let a test compare it with the bound instance.
        clock = &*_clock;
    }

    const Clock* clock = nullptr;

private:
    std::vector<std::string>& _log;
    std::string _name;
    Engine::Injected<Clock> _clock{this};
};

class ExecutedSystem final : public RecordingSystem, public IExecuteSystem {
public:
    using RecordingSystem::RecordingSystem;
    void Execute() override {}
};

class CleanedSystem final : public RecordingSystem, public ICleanupSystem {
public:
    using RecordingSystem::RecordingSystem;
    void Cleanup() override {}
};

class ExecutedAndCleanedSystem final : public RecordingSystem, public IExecuteSystem, public ICleanupSystem {
public:
    using RecordingSystem::RecordingSystem;
    void Execute() override {}
    void Cleanup() override {}
};

class InitializedSystem final : public RecordingSystem, public IInitializeSystem {
public:
    using RecordingSystem::RecordingSystem;
    void Initialize() override {}
};

/// Stands for a generated feature: a plain group that receives nothing.
class PlainFeature final : public Feature {};

class InnerFeature final : public InjectableFeature {
public:
    explicit InnerFeature(std::vector<std::string>& log) : _log(log) { Add<ExecutedSystem>(log, "inner executed"); }
    void Init() override { _log.push_back("inner"); }

private:
    std::vector<std::string>& _log;
};

class OuterFeature final : public InjectableFeature {
public:
    // The order of these Add calls sets the order inside each list, and the expected log relies on
    // it: on the execute list "executed" comes before "both", and the inner feature follows them.
    explicit OuterFeature(std::vector<std::string>& log) : _log(log) {
        executed = &Add<ExecutedSystem>(log, "executed");
        both = &Add<ExecutedAndCleanedSystem>(log, "both");
        Add<PlainFeature>();
        Add<InnerFeature>(log);
        Add<InitializedSystem>(log, "initialized");
        Add<CleanedSystem>(log, "cleaned");
    }
    void Init() override { _log.push_back("outer"); }

    ExecutedSystem* executed;
    ExecutedAndCleanedSystem* both;

private:
    std::vector<std::string>& _log;
};

class InjectableFeatureTest : public testing::Test {
protected:
    InjectableFeatureTest() { container->BindInstance(clock); }

    Clock clock;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    std::vector<std::string> log;
};

TEST_F(InjectableFeatureTest, WalksTheCleanupExecuteInitialiseAndTearDownListsInTurn) {
    container->Start();
    OuterFeature feature(log);
    feature.IncjectSelfAndChildren(*container);

    const std::vector<std::string> innerWalk{"inner", "inner executed"};
    // The feature logs itself first. The cleanup list then gives both, inner, cleaned; the execute
    // list executed, both, inner; the initialise list inner, initialized; the tear-down list
    // inner. "both" sits on two lists and is logged twice, while the inner walk appears four
    // times.
    std::vector<std::string> expected{"outer", "both"};
    auto walkInner = [&] { expected.insert(expected.end(), innerWalk.begin(), innerWalk.end()); };
    walkInner(); // cleanup list
    expected.insert(expected.end(), {"cleaned", "executed", "both"});
    walkInner(); // execute list
    walkInner(); // initialise list, then the initialised system
    expected.push_back("initialized");
    walkInner(); // tear-down list
    EXPECT_EQ(log, expected);
    EXPECT_EQ(feature.both->clock, &clock) << "injected twice, with the same services";
    EXPECT_EQ(feature.executed->clock, &clock);
}

TEST_F(InjectableFeatureTest, WaitsForTheContainerToFinishInstalling) {
    OuterFeature feature(log);
    feature.IncjectSelfAndChildren(*container);
    EXPECT_THAT(log, testing::IsEmpty());

    container->Start();
    // Seven names, each once, even for "both", which is on two lists. The match is unordered, so
    // this test fixes the count and not the sequence.
    EXPECT_THAT(log, testing::UnorderedElementsAre("outer", "both", "cleaned", "executed", "initialized", "inner",
                                                   "inner executed"))
        << "each object once, when the installation ends";
}

} // namespace
