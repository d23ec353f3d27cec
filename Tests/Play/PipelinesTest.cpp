#include "Tests/Play/GameTest.h"

#include "Engine/Injection/SceneContainer.h"
#include "_Game/Sources/Core/ContextsIdExtensions.h"
#include "_Game/Sources/Core/FixedStepSystems.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <map>
#include <set>

using namespace Engine;
using Kelmaro::GameState;

namespace {

/// Notes each step of the pipeline it is added to, and whether it had its services when it was initialised.
class StepRecorder final : public Injectable,
                           public Entities::IInitializeSystem,
                           public Entities::IExecuteSystem,
                           public Entities::ICleanupSystem,
                           public Entities::ITearDownSystem {
public:
    StepRecorder(std::vector<std::string>& log, std::string pipeline) : _log(log), _pipeline(std::move(pipeline)) {}
    void Initialize() override { _log.push_back(_pipeline + (_frameTimer ? " initialize" : " initialize unwired")); }
    void Execute() override { _log.push_back(_pipeline + " execute"); }
    void Cleanup() override { _log.push_back(_pipeline + " cleanup"); }
    void TearDown() override { _log.push_back(_pipeline + " teardown"); }

private:
    std::vector<std::string>& _log;
    std::string _pipeline;
    Injected<Kelmaro::FrameTimer> _frameTimer{this};
};

/// Fails in its first execute step only.
class ThrowsOnce final : public Entities::IExecuteSystem {
public:
    void Execute() override {
        if (!_hasThrown) {
            _hasThrown = true;
            throw Error("the board is broken");
        }
    }

private:
    bool _hasThrown = false;
};

/// Counts the state change requests it is offered.
class RequestCounter final : public Entities::ReactiveSystem<InputEntity> {
public:
    RequestCounter(Contexts& contexts, int& executed)
        : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::GameStateChangeRequest().Added())),
          _executed(executed) {}

private:
    bool Filter(InputEntity) const override { return true; }
    void Execute(std::span<const InputEntity> entities) override { _executed += static_cast<int>(entities.size()); }

    int& _executed;
};

class GameStateListener final : public Tracked, public IAnyGameStateListener {
public:
    void OnAnyGameState(MetaEntity, const GameState& current, const GameState& previous) override {
        calls.emplace_back(current, previous);
    }
    std::vector<std::pair<GameState, GameState>> calls;
};

class PipelinesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        Container& core = SceneContainer::Of("Core");
        core.Resolve<Kelmaro::FixedStepSystems>().Add<StepRecorder>(log, "fixed");
        core.Resolve<Kelmaro::VariableStepSystems>().Add<StepRecorder>(log, "frame");
    }

    Contexts& contexts() { return Contexts::sharedInstance(); }
    static Container& core() { return SceneContainer::Of("Core"); }

    /// The log's entries of one pipeline.
    std::vector<std::string> Of(const std::string& pipeline) const {
        std::vector<std::string> entries;
        std::ranges::copy_if(log, std::back_inserter(entries),
                             [&](const std::string& entry) { return entry.starts_with(pipeline + " "); });
        return entries;
    }

    std::vector<std::string> log;
};

TEST_F(PipelinesTest, RunsTheFixedStepsOfAFrameBeforeTheFrameItself) {
    host->frameSeconds = 0.06; // three fixed steps of 0.02 s
    RunFrames();
    EXPECT_THAT(log, testing::ElementsAre("fixed execute", "fixed cleanup", "fixed execute", "fixed cleanup",
                                          "fixed execute", "fixed cleanup", "frame execute", "frame cleanup"));

    log.clear();
    host->frameSeconds = 0.01;
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(log, "fixed execute"), 1) << "one of the two frames has no fixed step";
    EXPECT_EQ(std::ranges::count(log, "frame execute"), 2);
}

TEST_F(PipelinesTest, InitialisesTheFramePipelineFirstAndOnlyOnceItsMembersAreWired) {
    Kelmaro::VariableStepSystems frame(contexts());
    Kelmaro::FixedStepSystems fixed(contexts());
    frame.Add<StepRecorder>(log, "frame");
    fixed.Add<StepRecorder>(log, "fixed");
    FindObjectOfType<Kelmaro::GameController>()->InitCoreSystems(frame, fixed, core());
    EXPECT_THAT(log, testing::ElementsAre("frame initialize", "fixed initialize"));
}

TEST_F(PipelinesTest, AFailingSystemEndsItsRunAndTheNextRunIsWhole) {
    host->frameSeconds = 0.01;
    core().Resolve<Kelmaro::VariableStepSystems>().Add<ThrowsOnce>();
    core().Resolve<Kelmaro::VariableStepSystems>().Add<StepRecorder>(log, "after");

    RunFrames();
    EXPECT_THAT(Of("frame"), testing::ElementsAre("frame execute")) << "the cleanup pass is skipped";
    EXPECT_THAT(Of("after"), testing::ElementsAre()) << "so are the later execute steps";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the board is broken")));

    log.clear();
    RunFrames();
    EXPECT_THAT(log, testing::IsSupersetOf({"frame execute", "after execute", "frame cleanup", "after cleanup"}));
}

TEST_F(PipelinesTest, TearsDownTheFixedStepPipelineFirstWhenTheControllerGoes) {
    Destroy(FindObjectOfType<Kelmaro::GameController>()->gameObject());
    RunFrames();
    std::vector<std::string> teardowns;
    std::ranges::copy_if(log, std::back_inserter(teardowns),
                         [](const std::string& entry) { return entry.ends_with("teardown"); });
    EXPECT_THAT(teardowns, testing::ElementsAre("fixed teardown", "frame teardown"));
}

TEST_F(PipelinesTest, CleansEachContextAtTheEndOfItsPipeline) {
    host->frameSeconds = 0.01;
    const GameEntity shopRequest = contexts().game().CreateEntity();
    shopRequest.isOpenItemShopRequest(true);
    const InputEntity stateRequest = contexts().input().CreateEntity();
    stateRequest.AddGameStateChangeRequest(GameState::Gameplay);

    bool hadFixedStep = false;
    for (int frame = 0; frame < 3 && !hadFixedStep; ++frame) {
        log.clear();
        RunFrames();
        hadFixedStep = std::ranges::count(log, "fixed cleanup") > 0;
        EXPECT_FALSE(shopRequest.isEnabled()) << "a Game request lasts until the end of the next frame";
        EXPECT_EQ(stateRequest.isEnabled(), !hadFixedStep) << "an Input request lasts until the end of a fixed step";
    }
    EXPECT_TRUE(hadFixedStep);
}

TEST_F(PipelinesTest, DeliversTheMetaEventsOncePerFrame) {
    GameStateListener listener;
    contexts().meta().CreateEntity().AddAnyGameStateListener(Ref<IAnyGameStateListener>(&listener));
    contexts().meta().ReplaceGameState(GameState::MainMenu, GameState::None);
    contexts().meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    RunFrames(3);
    EXPECT_THAT(listener.calls, testing::ElementsAre(std::pair(GameState::Gameplay, GameState::MainMenu)));
}

TEST_F(PipelinesTest, GivesNewGameAndInputEntitiesTheirCreationIndexAsId) {
    for (int i = 0; i < 3; ++i) {
        const GameEntity game = contexts().game().CreateEntity();
        const InputEntity input = contexts().input().CreateEntity();
        ASSERT_TRUE(game.hasId() && input.hasId());
        EXPECT_EQ(game.id().value, game.creationIndex());
        EXPECT_EQ(input.id().value, input.creationIndex());
    }
    EXPECT_EQ(Kelmaro::IContextExtensions::IndexOfComponentType(contexts().meta(), typeid(Kelmaro::IdComponent)), -1);

    contexts().game().Reset();
    const GameEntity afterReset = contexts().game().CreateEntity();
    EXPECT_EQ(afterReset.id().value, 0) << "the Ids start again with the creation index";
}

TEST_F(PipelinesTest, ClearForgetsOnlyWhatTheFixedStepPipelineCollected) {
    int fixedRuns = 0;
    int frameRuns = 0;
    Container& core = SceneContainer::Of("Core");
    core.Resolve<Kelmaro::FixedStepSystems>().Add<RequestCounter>(contexts(), fixedRuns);
    core.Resolve<Kelmaro::VariableStepSystems>().Add<RequestCounter>(contexts(), frameRuns);

    contexts().input().CreateEntity().AddGameStateChangeRequest(GameState::Gameplay);
    FindObjectOfType<Kelmaro::GameController>()->Clear();
    host->frameSeconds = 0.04;
    RunFrames();
    EXPECT_EQ(fixedRuns, 0);
    EXPECT_EQ(frameRuns, 1);
}

} // namespace

namespace {

/// The features of each pipeline in the order they must run; a pipeline holds those that are built so far.
const std::vector<std::string> FixedStepOrder = {"InputEventSystems",
                                                 "GameStateSystem",
                                                 "DungeonSystems",
                                                 "TimerSystem",
                                                 "PhysicsSystem",
                                                 "StatusEffectsSystems",
                                                 "CollectibleSystems",
                                                 "ShurikenFixedStepSystem",
                                                 "BubblesFixedStepSystem",
                                                 "ResourceSystems",
                                                 "InteractablesSystem",
                                                 "SaveSystem",
                                                 "HapticFeedbackFixedStepSystem",
                                                 "AudioSystem",
                                                 "InputCleanupSystems"};
const std::vector<std::string> VariableStepOrder = {"InputSystems",
                                                    "ItemsSystem",
                                                    "CharacterProgressionSystem",
                                                    "PerksSystem",
                                                    "PlayerSystem",
                                                    "MechanicHelperInitSystem",
                                                    "ShurikenVariableStepSystem",
                                                    "BubblesVariableStepSystem",
                                                    "SpinSystems",
                                                    "HealthSystem",
                                                    "CombatClockSystem",
                                                    "EnemySystem",
                                                    "DebugSystem",
                                                    "GameEventSystems",
                                                    "MetaEventSystems",
                                                    "AnalyticsSystem",
                                                    "HapticFeedbackVariableStepSystem",
                                                    "GameCleanupSystems",
                                                    "MetaCleanupSystems"};

std::vector<std::string> MemberNames(const Engine::Entities::Systems& pipeline) {
    std::vector<std::string> names;
    for (const auto& member : pipeline.members()) {
        const Engine::Entities::ISystem& system = *member;
        names.push_back(Engine::TypeName(typeid(system)));
    }
    return names;
}

/// The members that the order does not know, or that stand out of it.
std::vector<std::string> OutOfOrder(const std::vector<std::string>& members, const std::vector<std::string>& order) {
    std::vector<std::string> wrong;
    size_t next = 0;
    for (const std::string& member : members) {
        const auto found = std::find(order.begin() + std::ptrdiff_t(next), order.end(), member);
        if (found == order.end()) {
            wrong.push_back(member);
        } else {
            next = size_t(found - order.begin()) + 1;
        }
    }
    return wrong;
}

/// The members of some features of the per-frame pipeline, in the order they must run.
const std::map<std::string, std::vector<std::string>> FrameMemberOrder = {
    {"PerksSystem",
     {"LoadPerksLevelsSystem", "UpgradeHealthSystem", "SetPlayerMaxHealthSystem", "DecreaseEnemyHealthUpgradeSystem",
      "SetFreeRerollsSystem", "SavePerksLevelsSystem"}},
    {"PlayerSystem", {"PlayerAttackSystem", "SpawnPlayerSystem", "InitPlayerStatsSystem", "SetPlayerAttackSystem"}},
    {"ShurikenVariableStepSystem",
     {"SpawnShurikenSystem", "AimSlingShurikenSystem", "ShootSlingShurikenSystem", "RequestAdditionalShurikenSystem",
      "FinishShurikenPhaseSystem", "StartShurikenSlowMotionSystem", "FinishShurikenSlowMotionSystem"}},
    {"HapticFeedbackVariableStepSystem",
     {"HapticFeedbackOnStageEndSystem", "InitHapticFeedbackSystem", "HapticFeedbackOnSpinSystem",
      "HapticFeedbackOnBonusPointsSystem", "HapticFeedbackOnAllPointsCollectedSystem",
      "HapticFeedbackItemChosenSystem"}},
};

TEST_F(GameTest, TheFeaturesOfThePerFramePipelineHoldTheirMembersInTheFixedOrder) {
    ASSERT_TRUE(RunUntilBooted());
    const Engine::Entities::Systems& pipeline =
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::VariableStepSystems>();
    std::map<std::string, std::vector<std::string>> members;
    for (const auto& member : pipeline.members()) {
        const Engine::Entities::ISystem& system = *member;
        if (const auto* feature = dynamic_cast<const Engine::Entities::Systems*>(&system)) {
            members[Engine::TypeName(typeid(system))] = MemberNames(*feature);
        }
    }
    for (const auto& [feature, order] : FrameMemberOrder) {
        SCOPED_TRACE(feature);
        ASSERT_TRUE(members.contains(feature));
        EXPECT_THAT(OutOfOrder(members[feature], order), testing::IsEmpty())
            << testing::PrintToString(members[feature]);
    }
    EXPECT_EQ(members["PlayerSystem"], FrameMemberOrder.at("PlayerSystem")) << "the player's feature is whole";
    for (const char* built : {"UpgradeHealthSystem", "SetPlayerMaxHealthSystem"}) {
        EXPECT_THAT(members["PerksSystem"], testing::Contains(built));
    }
    EXPECT_THAT(members["ShurikenVariableStepSystem"], testing::Contains("SpawnShurikenSystem"));
    EXPECT_THAT(members["HapticFeedbackVariableStepSystem"], testing::Contains("HapticFeedbackOnSpinSystem"));
}

TEST_F(GameTest, BothPipelinesHoldTheirFeaturesInTheFixedOrder) {
    ASSERT_TRUE(RunUntilBooted());
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    const std::vector<std::string> fixed = MemberNames(core.Resolve<Kelmaro::FixedStepSystems>());
    const std::vector<std::string> variable = MemberNames(core.Resolve<Kelmaro::VariableStepSystems>());

    EXPECT_THAT(OutOfOrder(fixed, FixedStepOrder), testing::IsEmpty()) << testing::PrintToString(fixed);
    EXPECT_THAT(OutOfOrder(variable, VariableStepOrder), testing::IsEmpty()) << testing::PrintToString(variable);
    EXPECT_EQ(fixed.front(), "InputEventSystems") << "a level request is heard before the loader takes it";
    EXPECT_EQ(fixed.back(), "InputCleanupSystems");
    EXPECT_EQ(variable.back(), "MetaCleanupSystems");
    EXPECT_THAT(variable, testing::Contains("MechanicHelperInitSystem"));
}

/// The members of the features, in the order they must run; a feature holds those that are built so far.
const std::map<std::string, std::vector<std::string>> FeatureMembers = {
    {"HealthSystem", {"TakeDamageSystem", "KillEntitySystem", "LoseByDeathSystem", "SetPlayerHurtAmountSystem"}},
    {"EnemySystem",
     {"SpawnEnemySystem", "MoveEnemySystem", "EnemyAttackSystem", "RewardCoinsOnEntityDeathSystem",
      "RewardSlingAmmoOnEntityDeathSystem"}},
    {"CollectibleSystems",
     {"PickCollectibleSystem", "EnableKeySystem", "PickOfferSystem", "SaveCollectedCollectibleSystem",
      "DestroyClaimedCollectiblesSystem"}},
};

TEST_F(GameTest, TheFeaturesHoldTheirSystemsInTheFixedOrder) {
    ASSERT_TRUE(RunUntilBooted());
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    std::set<std::string> seen;
    for (const Engine::Entities::Systems* pipeline : std::initializer_list<const Engine::Entities::Systems*>{
             &core.Resolve<Kelmaro::FixedStepSystems>(), &core.Resolve<Kelmaro::VariableStepSystems>()}) {
        for (const auto& member : pipeline->members()) {
            const Engine::Entities::ISystem& system = *member;
            const auto order = FeatureMembers.find(Engine::TypeName(typeid(system)));
            const auto* feature = dynamic_cast<const Engine::Entities::Systems*>(&system);
            if (order == FeatureMembers.end() || feature == nullptr) {
                continue;
            }
            seen.insert(order->first);
            const std::vector<std::string> members = MemberNames(*feature);
            EXPECT_THAT(OutOfOrder(members, order->second), testing::IsEmpty()) << testing::PrintToString(members);
            EXPECT_EQ(members.size(), order->second.size()) << order->first << " is built whole";
        }
    }
    EXPECT_EQ(seen.size(), FeatureMembers.size());
}

/// The first feature of that name at or below the pipeline, or null.
const Engine::Entities::Systems* FindFeature(const Engine::Entities::Systems& pipeline, const std::string& name) {
    for (const auto& member : pipeline.members()) {
        const Engine::Entities::ISystem& system = *member;
        const auto* feature = dynamic_cast<const Engine::Entities::Systems*>(&system);
        if (feature == nullptr) {
            continue;
        }
        if (Engine::TypeName(typeid(system)) == name) {
            return feature;
        }
        if (const Engine::Entities::Systems* found = FindFeature(*feature, name)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(GameTest, TheBoardsFeaturesHoldTheirMembersInTheFixedOrder) {
    ASSERT_TRUE(RunUntilBooted());
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    struct Row {
        const char* feature;
        bool fixedStep;
        std::vector<std::string> order;
    };
    const Row rows[] = {
        {"ShurikenFixedStepSystem",
         true,
         {"ShurikenHitObstacleSystem", "ShurikenTriggerBubbleSystem", "ShurikenCollisionsBubbleSystem",
          "DestroyShurikenSystem", "DestroyShurikenByHeightSystem", "DestroyShurikenByLifetimeSystem"}},
        {"BubblesFixedStepSystem", true, {"CountPointsFromBubblesSystem", "RequestBubbleResetOnHitSystem"}},
        {"InteractablesSystem", true, {"BumpersSystem", "GateMultipliersSystem", "SplittersSystem"}},
        {"BumpersSystem", true, {"ShurikenHitBumperSystem"}},
        {"GateMultipliersSystem",
         true,
         {"MultiplyBubblesSystem", "MultiplyShurikensSystem", "RemoveMultiplyParentSystem"}},
        {"SplittersSystem", true, {"SplitShurikenSystem"}},
        {"BubblesVariableStepSystem",
         false,
         {"CleanupBubblesSystem", "StartCountingPointsSystem", "SpawnBubbleSetSystem", "ResetBubbleSetSystem",
          "PickResetBubbleSystem"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.feature);
        const Engine::Entities::Systems& pipeline =
            row.fixedStep ? static_cast<Engine::Entities::Systems&>(core.Resolve<Kelmaro::FixedStepSystems>())
                          : static_cast<Engine::Entities::Systems&>(core.Resolve<Kelmaro::VariableStepSystems>());
        const Engine::Entities::Systems* feature = FindFeature(pipeline, row.feature);
        ASSERT_NE(feature, nullptr);
        const std::vector<std::string> members = MemberNames(*feature);
        EXPECT_THAT(OutOfOrder(members, row.order), testing::IsEmpty()) << testing::PrintToString(members);
        EXPECT_FALSE(members.empty());
    }
}

/// The members of one feature of the pipeline, by its name, also when it is nested in another feature; empty when
/// the pipeline does not hold it.
std::vector<std::string> MembersOf(const Engine::Entities::Systems& pipeline, const std::string& feature) {
    for (const auto& member : pipeline.members()) {
        const Engine::Entities::ISystem& system = *member;
        const auto* nested = dynamic_cast<const Engine::Entities::Systems*>(&system);
        if (Engine::TypeName(typeid(system)) == feature) {
            return nested ? MemberNames(*nested) : std::vector<std::string>{};
        }
        if (nested) {
            if (std::vector<std::string> found = MembersOf(*nested, feature); !found.empty()) {
                return found;
            }
        }
    }
    return {};
}

TEST_F(GameTest, TheItemAndSpinFeaturesHoldTheirSystemsInTheFixedOrder) {
    ASSERT_TRUE(RunUntilBooted());
    const auto& variable = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::VariableStepSystems>();
    const std::vector<std::string> items = {"InitProgressionItemsSystem",
                                            "AddShurikenByItemSystem",
                                            "HealPlayerByItemSystem",
                                            "RaiseMaxHealthByItemSystem",
                                            "RaiseAttackBoostByItemSystem",
                                            "RaiseArmorByItemSystem",
                                            "RaiseCritDamageModifierByItemSystem",
                                            "RaiseCritChanceByItemSystem",
                                            "RaiseEvasionChanceByItemSystem",
                                            "RaiseLifestealByItemSystem",
                                            "LifeStealSystem",
                                            "RaiseMultipleAttackByItemSystem",
                                            "CameraShakeOnCriticalSystem"};
    const std::vector<std::string> itemMembers = MembersOf(variable, "ItemsSystem");
    EXPECT_THAT(OutOfOrder(itemMembers, items), testing::IsEmpty()) << testing::PrintToString(itemMembers);
    EXPECT_EQ(itemMembers, items) << "every item system is there, the camera shake last";
    EXPECT_THAT(MembersOf(variable, "SpinSystems"), testing::ElementsAre("SkillSystem", "NewItemOnSpinSystem"));
    EXPECT_THAT(MembersOf(variable, "SkillSystem"),
                testing::ElementsAre("ResetBonusPointsSystem", "SkillsDistributionSystem", "ItemSkillsCheckSystem",
                                     "ItemSkillQueueSystem"));
}

TEST_F(GameTest, TheDungeonFeatureHoldsItsSystemsInTheirOrder) {
    ASSERT_TRUE(RunUntilBooted());
    const auto& fixed = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::FixedStepSystems>();
    EXPECT_THAT(MembersOf(fixed, "DungeonSystems"),
                testing::ElementsAre("LoadDungeonSystem", "WaveProgressionSystem", "FadeDungeonAfterVacuumSystem",
                                     "RemoveGameSceneSystem", "SaveDungeonSystem", "LevelAttemptResetSystem",
                                     "LevelAttemptSystem"));
}

} // namespace
