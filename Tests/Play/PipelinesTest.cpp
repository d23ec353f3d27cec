/*
 * Checks how the game's systems are split into a pipeline run in fixed steps and one run once per
 * frame, and how the containers bind what they need. The first tests add small recording systems
 * to the booted game's pipelines, or to a fresh pair, run frames of a chosen length and read a
 * shared log. The later ones compare the tree of systems and the list of bindings with tables
 * written out here. Those tables are the expected values, so adding, moving or renaming a listed
 * system or binding means changing them as well.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Injection/SceneContainer.h"
#include "_Game/Sources/Core/ContextsIdExtensions.h"
#include "_Game/Sources/Core/FixedStepSystems.h"
#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Core/InjectableFeature.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/Board/Systems/BoardSystems.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Dungeon/Views/IDungeonProgress.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Purchases/Systems/IAPSystems.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Skins/SkinSystems.h"
#include "_Game/Sources/Features/Tutorial/OnboardingSystem.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListItemFactory.h"

#include <fmt/format.h>

#include <array>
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
    // The log is held by reference so that recorders of both pipelines write into one list and
    // their order against each other can be read. It has to outlive the pipelines that hold the
    // recorders.
    StepRecorder(std::vector<std::string>& log, std::string pipeline) : _log(log), _pipeline(std::move(pipeline)) {}
    // The timer is never used for its time. It is a probe: if the field is still empty at this
    // point, the entry says "unwired" and an exact comparison fails.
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
            // Set before the throw, since nothing after it would run and the system would fail
            // again in each later step.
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
    // Each counter makes a collector of its own, so two counters can hold the same request, and
    // emptying one leaves the other as it was.
    RequestCounter(Contexts& contexts, int& executed)
        : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::GameStateChangeRequest().Added())),
          _executed(executed) {}

private:
    bool Filter(InputEntity) const override { return true; }
    // Adds the number of collected entities, not the number of calls, so two requests handled in
    // one step count as two.
    void Execute(std::span<const InputEntity> entities) override { _executed += static_cast<int>(entities.size()); }

    int& _executed;
};

// Keeps each event as a pair of current and previous state, so a test can check how many came, in
// which order, and with what values.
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
        // The pipelines of the booted game have already been initialised, so these recorders log
        // execute, cleanup and teardown but no initialize. They go behind the systems already
        // there and run after them.
        core.Resolve<Kelmaro::FixedStepSystems>().Add<StepRecorder>(log, "fixed");
        core.Resolve<Kelmaro::VariableStepSystems>().Add<StepRecorder>(log, "frame");
    }

    Contexts& contexts() { return Contexts::sharedInstance(); }
    static Container& core() { return SceneContainer::Of("Core"); }

    /// The log's entries of one pipeline.
    std::vector<std::string> Of(const std::string& pipeline) const {
        // The blank after the name makes the whole first word match. Of("frame") keeps "frame
        // execute" and drops "after execute".
        std::vector<std::string> entries;
        std::ranges::copy_if(log, std::back_inserter(entries),
                             [&](const std::string& entry) { return entry.starts_with(pipeline + " "); });
        return entries;
    }

    std::vector<std::string> log;
};

TEST_F(PipelinesTest, RunsTheFixedStepsOfAFrameBeforeTheFrameItself) {
    // The fixed steps run as whole passes, each with its own cleanup, before the frame's single
    // pass.
    host->frameSeconds = 0.06; // three fixed steps of 0.02 s
    RunFrames();
    EXPECT_THAT(log, testing::ElementsAre("fixed execute", "fixed cleanup", "fixed execute", "fixed cleanup",
                                          "fixed execute", "fixed cleanup", "frame execute", "frame cleanup"));

    log.clear();
    // Two frames of 0.01 s add up to one fixed step. Which of them gets it depends on the time
    // left over from before, so the entries are counted and their order is left open.
    host->frameSeconds = 0.01;
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(log, "fixed execute"), 1) << "one of the two frames has no fixed step";
    EXPECT_EQ(std::ranges::count(log, "frame execute"), 2);
}

TEST_F(PipelinesTest, InitialisesTheFramePipelineFirstAndOnlyOnceItsMembersAreWired) {
    // A fresh pair is needed because the pipelines in the container were initialised during the
    // boot. Each gets a recorder before InitCoreSystems sees it.
    Kelmaro::VariableStepSystems frame(contexts());
    Kelmaro::FixedStepSystems fixed(contexts());
    frame.Add<StepRecorder>(log, "frame");
    fixed.Add<StepRecorder>(log, "fixed");
    FindObjectOfType<Kelmaro::GameController>()->InitCoreSystems(frame, fixed, core());
    // Neither entry says "unwired", so the members had their services before the first Initialize
    // ran.
    EXPECT_THAT(log, testing::ElementsAre("frame initialize", "fixed initialize"));
}

TEST_F(PipelinesTest, AFailingSystemEndsItsRunAndTheNextRunIsWhole) {
    // A short frame holds at most one fixed step, and what that writes begins with "fixed", which
    // Of leaves out.
    host->frameSeconds = 0.01;
    // The failing system stands between two recorders: the fixture's "frame" runs before it and
    // "after" behind it, so the log shows where the run broke off.
    core().Resolve<Kelmaro::VariableStepSystems>().Add<ThrowsOnce>();
    core().Resolve<Kelmaro::VariableStepSystems>().Add<StepRecorder>(log, "after");

    RunFrames();
    EXPECT_THAT(Of("frame"), testing::ElementsAre("frame execute")) << "the cleanup pass is skipped";
    EXPECT_THAT(Of("after"), testing::ElementsAre()) << "so are the later execute steps";
    // The exception does not reach the test. It is caught, reported as an error, and the following
    // frame runs as usual.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the board is broken")));

    log.clear();
    RunFrames();
    // A superset is asked for because this frame may or may not have had a fixed step, whose
    // entries would also be in the log.
    EXPECT_THAT(log, testing::IsSupersetOf({"frame execute", "after execute", "frame cleanup", "after cleanup"}));
}

TEST_F(PipelinesTest, TearsDownTheFixedStepPipelineFirstWhenTheControllerGoes) {
    // The pipelines end with the controller's object, so destroying that object is what sets off
    // their teardown.
    Destroy(FindObjectOfType<Kelmaro::GameController>()->gameObject());
    RunFrames();
    std::vector<std::string> teardowns;
    // The frame can still log execute or cleanup entries, so the teardowns are picked out before
    // their order is compared.
    std::ranges::copy_if(log, std::back_inserter(teardowns),
                         [](const std::string& entry) { return entry.ends_with("teardown"); });
    EXPECT_THAT(teardowns, testing::ElementsAre("fixed teardown", "frame teardown"));
}

TEST_F(PipelinesTest, CleansEachContextAtTheEndOfItsPipeline) {
    // With frames half as long as a fixed step, a frame without one can occur, which is what tells
    // the two lifetimes apart.
    host->frameSeconds = 0.01;
    const GameEntity shopRequest = contexts().game().CreateEntity();
    shopRequest.isOpenItemShopRequest(true);
    const InputEntity stateRequest = contexts().input().CreateEntity();
    stateRequest.AddGameStateChangeRequest(GameState::Gameplay);

    bool hadFixedStep = false;
    // Stops at the first frame that had a fixed step. At 0.01 s a frame that takes two frames at
    // most, so three leave room to spare.
    for (int frame = 0; frame < 3 && !hadFixedStep; ++frame) {
        // Emptied in each round, so that a "fixed cleanup" found below belongs to this frame.
        log.clear();
        RunFrames();
        hadFixedStep = std::ranges::count(log, "fixed cleanup") > 0;
        EXPECT_FALSE(shopRequest.isEnabled()) << "a Game request lasts until the end of the next frame";
        // In a frame without a fixed step the Input request is still alive, and in the frame with
        // one it is gone. The Game request is gone after the first frame in both cases.
        EXPECT_EQ(stateRequest.isEnabled(), !hadFixedStep) << "an Input request lasts until the end of a fixed step";
    }
    // Without this check the test could pass though no Input request was ever seen to end.
    EXPECT_TRUE(hadFixedStep);
}

TEST_F(PipelinesTest, DeliversTheMetaEventsOncePerFrame) {
    GameStateListener listener;
    contexts().meta().CreateEntity().AddAnyGameStateListener(Ref<IAnyGameStateListener>(&listener));
    // Both changes happen before a frame runs. The listener hears just the state that stands when
    // events are delivered, Gameplay after MainMenu, and never learns of the change from None.
    contexts().meta().ReplaceGameState(GameState::MainMenu, GameState::None);
    contexts().meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    // Three frames are run so that an event delivered again in a later frame would show up as a
    // second call.
    RunFrames(3);
    EXPECT_THAT(listener.calls, testing::ElementsAre(std::pair(GameState::Gameplay, GameState::MainMenu)));
}

TEST_F(PipelinesTest, GivesNewGameAndInputEntitiesTheirCreationIndexAsId) {
    for (int i = 0; i < 3; ++i) {
        const GameEntity game = contexts().game().CreateEntity();
        const InputEntity input = contexts().input().CreateEntity();
        // No frame runs between creating the entities and this check, so the Id is there as soon
        // as the entity is.
        ASSERT_TRUE(game.hasId() && input.hasId());
        EXPECT_EQ(game.id().value, game.creationIndex());
        EXPECT_EQ(input.id().value, input.creationIndex());
    }
    // The Meta context does not have the Id component at all. The lookup answers -1 for that, so
    // its entities get no Id.
    EXPECT_EQ(Kelmaro::IContextExtensions::IndexOfComponentType(contexts().meta(), typeid(Kelmaro::IdComponent)), -1);

    // After a reset the same numbers are given out again, starting with 0. An Id kept from before
    // can then match a different entity, so it identifies one only until the next reset.
    contexts().game().Reset();
    const GameEntity afterReset = contexts().game().CreateEntity();
    EXPECT_EQ(afterReset.id().value, 0) << "the Ids start again with the creation index";
}

TEST_F(PipelinesTest, ClearForgetsOnlyWhatTheFixedStepPipelineCollected) {
    int fixedRuns = 0;
    int frameRuns = 0;
    Container& core = SceneContainer::Of("Core");
    // The same counter goes into both pipelines and waits for the same component, so any
    // difference between the two totals comes from Clear.
    core.Resolve<Kelmaro::FixedStepSystems>().Add<RequestCounter>(contexts(), fixedRuns);
    core.Resolve<Kelmaro::VariableStepSystems>().Add<RequestCounter>(contexts(), frameRuns);

    // The request comes before Clear, so both collectors already hold it when the controller
    // forgets what the fixed steps collected.
    contexts().input().CreateEntity().AddGameStateChangeRequest(GameState::Gameplay);
    FindObjectOfType<Kelmaro::GameController>()->Clear();
    // Long enough for two fixed steps. If none ran, a count of zero would prove nothing about
    // Clear.
    host->frameSeconds = 0.04;
    RunFrames();
    EXPECT_EQ(fixedRuns, 0);
    EXPECT_EQ(frameRuns, 1);
}

} // namespace

namespace {

using Engine::BindingLifetime;
using Engine::BindingSummary;
using Engine::Entities::ISystem;
using Engine::Entities::Systems;

/// The features whose members the catalogue of components decides; only their names are checked here.
const std::set<std::string> CatalogueFeatures = {"InputEventSystems", "GameEventSystems", "MetaEventSystems",
                                                 "GameCleanupSystems"};

/// One line per member, two blanks deeper for each level of nesting. A group that is not an injectable feature is
/// marked "(generated)", since only the entity model's own features may be one.
void Outline(const Systems& feature, int depth, std::vector<std::string>& lines) {
    for (const auto& member : feature.members()) {
        // The member is bound to a reference first, so that typeid looks up the type of the object
        // itself and not that of the pointer to it.
        const ISystem& system = *member;
        const std::string name = Engine::TypeName(typeid(system));
        const auto* group = dynamic_cast<const Systems*>(&system);
        const bool isGenerated = group && !dynamic_cast<const Kelmaro::InjectableFeature*>(&system);
        lines.push_back(std::string(size_t(depth) * 2, ' ') + name + (isGenerated ? " (generated)" : ""));
        // Features of the catalogue are named but not opened, so a new event or cleanup component
        // does not change the expected outline.
        if (group && !CatalogueFeatures.contains(name)) {
            // In the lines for InteractablesSystem, BumpersSystem stands at depth 1 with two
            // blanks and ShurikenHitBumperSystem at depth 2 with four.
            Outline(*group, depth + 1, lines);
        }
    }
}

// Starts with the members at depth 0, so the name of the pipeline or feature passed in is not part
// of its own outline.
std::vector<std::string> Outline(const Systems& feature) {
    std::vector<std::string> lines;
    Outline(feature, 0, lines);
    return lines;
}

/// The systems with an initialise step, in the order the pipeline reaches them.
void InitialiseSteps(const Systems& feature, std::vector<std::string>& names) {
    for (const auto& member : feature.members()) {
        const ISystem& system = *member;
        // Groups are tested first: they are walked into and never named themselves, so the list
        // holds single systems. Catalogue features are opened here too, unlike in Outline.
        if (const auto* group = dynamic_cast<const Systems*>(&system)) {
            InitialiseSteps(*group, names);
        } else if (dynamic_cast<const Engine::Entities::IInitializeSystem*>(&system)) {
            names.push_back(Engine::TypeName(typeid(system)));
        }
    }
}

/// What the fixed-step pipeline runs, as an outline in the form Outline writes.
const std::vector<std::string> FixedStepPipeline = {
    // Ahead of everything else, so that a level request is heard before the loader takes it.
    "InputEventSystems (generated)",
    "GameStateSystem",
    "  InitGameStateSystem",
    "  GameStateRequestSystem",
    "  GameResultRequestSystem",
    "  SaveGameOnGameOverSystem",
    "DungeonSystems",
    "  LoadDungeonSystem",
    "  WaveProgressionSystem",
    "  FadeDungeonAfterVacuumSystem",
    "  RemoveGameSceneSystem",
    "  SaveDungeonSystem",
    "  LevelAttemptResetSystem",
    "  LevelAttemptSystem",
    "TimerSystem",
    "PhysicsSystem",
    "  TickPhysicsSystem",
    "StatusEffectsSystems",
    "  StatusEffectRemoveSystem",
    "  ProcessStatusEffectCombosSystem",
    "  ProcessStatusEffectActionsSystem",
    "  StatusEffectDurationSystem",
    "CollectibleSystems",
    "  PickCollectibleSystem",
    "  EnableKeySystem",
    "  PickOfferSystem",
    "  SaveCollectedCollectibleSystem",
    "  DestroyClaimedCollectiblesSystem",
    "ShurikenFixedStepSystem",
    "  ShurikenHitObstacleSystem",
    "  ShurikenTriggerBubbleSystem",
    "  ShurikenCollisionsBubbleSystem",
    "  DestroyShurikenSystem",
    "  DestroyShurikenByHeightSystem",
    "  DestroyShurikenByLifetimeSystem",
    "BubblesFixedStepSystem",
    "  CountPointsFromBubblesSystem",
    "  RequestBubbleResetOnHitSystem",
    "ResourceSystems",
    "  InitResourceSystem",
    "  SaveResourceSystem",
    "  AddRoundResourceSystem",
    "  CollectRoundResourceSystem",
    "  ResetRoundResourcesSystem",
    "  ResetRerollExpensesSystem",
    "InteractablesSystem",
    "  BumpersSystem",
    "    ShurikenHitBumperSystem",
    "  GateMultipliersSystem",
    "    MultiplyBubblesSystem",
    "    MultiplyShurikensSystem",
    "    RemoveMultiplyParentSystem",
    "  SplittersSystem",
    "    SplitShurikenSystem",
    "SaveSystem",
    "  HandleSaveRequestSystem",
    "HapticFeedbackFixedStepSystem",
    "  HapticFeedbackOnTrigerSystem",
    "AudioSystem",
    "  InitializeSoundSystem",
    "  UpdateMusicVolumeSystem",
    "  UpdateSfxVolumeSystem",
    "  SaveMusicVolumeSystem",
    "  SaveSfxVolumeSystem",
    "  PlayerGameResultSoundSystem",
    "InputCleanupSystems (generated)",
    "  DestroyDragInputInputSystem",
    "  DestroyGameResultChangeRequestInputSystem",
    "  DestroyGameStateChangeRequestInputSystem",
    "  DestroyCollision2DInputSystem",
    "  DestroySwipeInputSystem",
    "  DestroyCollisionInputSystem",
    "  DestroyTriggerInputSystem",
};

/// What the per-frame pipeline runs, in the same form.
const std::vector<std::string> VariableStepPipeline = {
    "InputSystems",
    "  ScreenInputSystem",
    "ItemsSystem",
    "  InitProgressionItemsSystem",
    "  AddShurikenByItemSystem",
    "  HealPlayerByItemSystem",
    "  RaiseMaxHealthByItemSystem",
    "  RaiseAttackBoostByItemSystem",
    "  RaiseArmorByItemSystem",
    "  RaiseCritDamageModifierByItemSystem",
    "  RaiseCritChanceByItemSystem",
    "  RaiseEvasionChanceByItemSystem",
    "  RaiseLifestealByItemSystem",
    "  LifeStealSystem",
    "  RaiseMultipleAttackByItemSystem",
    "  CameraShakeOnCriticalSystem",
    "CharacterProgressionSystem",
    "  LoadCharacterProgressionSystem",
    "  SaveCharacterProgressionSystem",
    "PerksSystem",
    "  LoadPerksLevelsSystem",
    "  UpgradeHealthSystem",
    "  SetPlayerMaxHealthSystem",
    "  DecreaseEnemyHealthUpgradeSystem",
    "  SetFreeRerollsSystem",
    "  SavePerksLevelsSystem",
    "PlayerSystem",
    "  PlayerAttackSystem",
    "  SpawnPlayerSystem",
    "  InitPlayerStatsSystem",
    "  SetPlayerAttackSystem",
    "MechanicHelperInitSystem",
    "ShurikenVariableStepSystem",
    "  SpawnShurikenSystem",
    "  AimSlingShurikenSystem",
    "  ShootSlingShurikenSystem",
    "  RequestAdditionalShurikenSystem",
    "  FinishShurikenPhaseSystem",
    "  StartShurikenSlowMotionSystem",
    "  FinishShurikenSlowMotionSystem",
    "BubblesVariableStepSystem",
    "  CleanupBubblesSystem",
    "  StartCountingPointsSystem",
    "  SpawnBubbleSetSystem",
    "  ResetBubbleSetSystem",
    "  PickResetBubbleSystem",
    "SpinSystems",
    "  SkillSystem",
    "    ResetBonusPointsSystem",
    "    SkillsDistributionSystem",
    "    ItemSkillsCheckSystem",
    "    ItemSkillQueueSystem",
    "  NewItemOnSpinSystem",
    "HealthSystem",
    "  TakeDamageSystem",
    "  KillEntitySystem",
    "  LoseByDeathSystem",
    "  SetPlayerHurtAmountSystem",
    "CombatClockSystem",
    "  InitCombatClockSystem",
    "  ProgressCombatClockSystem",
    "EnemySystem",
    "  SpawnEnemySystem",
    "  MoveEnemySystem",
    "  EnemyAttackSystem",
    "  RewardCoinsOnEntityDeathSystem",
    "  RewardSlingAmmoOnEntityDeathSystem",
    "DebugSystem",
    "  BubbleSetDebugSystem",
    "  CountBubblesDebugSystem",
    "  ResetBubblesCollectedDebugSystem",
    "  DamageDebugSystem",
    "GameEventSystems (generated)",
    "MetaEventSystems (generated)",
    "AnalyticsSystem",
    "  OnLevelStartedAnalyticsSystem",
    "  OnLevelFinishedAnalyticsSystem",
    "  OnEnemyKilledAnalyticsSystem",
    "HapticFeedbackVariableStepSystem",
    "  HapticFeedbackOnStageEndSystem",
    "  InitHapticFeedbackSystem",
    "  HapticFeedbackOnSpinSystem",
    "  HapticFeedbackOnBonusPointsSystem",
    "  HapticFeedbackOnAllPointsCollectedSystem",
    "  HapticFeedbackItemChosenSystem",
    "GameCleanupSystems (generated)",
    "MetaCleanupSystems (generated)",
    "  DestroySignalMetaSystem",
    "  DestroyCollectRoundResourcesRequestMetaSystem",
    "  DestroySavePlayerStateRequestMetaSystem",
};

// Uses plain GameTest because PipelinesTest adds a StepRecorder to each pipeline, and those would
// appear as extra lines in the outlines.
TEST_F(GameTest, EachPipelineHoldsExactlyItsFeaturesAndTheirMembersInOrder) {
    ASSERT_TRUE(RunUntilBooted());
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    const Systems& fixed = core.Resolve<Kelmaro::FixedStepSystems>();
    const Systems& variable = core.Resolve<Kelmaro::VariableStepSystems>();
    EXPECT_THAT(Outline(fixed), testing::ElementsAreArray(FixedStepPipeline));
    EXPECT_THAT(Outline(variable), testing::ElementsAreArray(VariableStepPipeline));

    std::vector<std::string> initialised;
    // The frame pipeline goes first, as in InitCoreSystems. The first five names below come from
    // it and the last three from the fixed-step pipeline.
    InitialiseSteps(variable, initialised);
    InitialiseSteps(fixed, initialised);
    // A name is no guide here: InitCombatClockSystem and InitPlayerStatsSystem are in the frame
    // pipeline but missing from this list, because they have no initialise step.
    EXPECT_THAT(initialised,
                testing::ElementsAre("ScreenInputSystem", "LoadCharacterProgressionSystem", "LoadPerksLevelsSystem",
                                     "MechanicHelperInitSystem", "InitHapticFeedbackSystem", "InitGameStateSystem",
                                     "InitResourceSystem", "InitializeSoundSystem"));
}

// Builds the features directly from the contexts, without the container. That way their members
// can be compared although neither pipeline runs them.
TEST_F(GameTest, TheDormantFeaturesAreBuiltWholeAndStayOutOfBothPipelines) {
    ASSERT_TRUE(RunUntilBooted());
    Contexts& contexts = Contexts::sharedInstance();
    struct Row {
        std::unique_ptr<Systems> feature;
        std::vector<std::string> members;
    };
    // These lists follow the order inside each feature, since the outlines are compared element by
    // element.
    Row rows[] = {
        {std::make_unique<Kelmaro::CellItemsSystem>(contexts), {"AbsorbItemsSpawnSystem"}},
        {std::make_unique<Kelmaro::IAPSystems>(contexts), {"ConfirmSCPackIAPSystem", "ConfirmHCPackIAPSystem"}},
        {std::make_unique<Kelmaro::OnboardingSystem>(contexts), {"TutorialTargetsRegistryInitSystem"}},
        {std::make_unique<Kelmaro::SkinSystems>(contexts), {"InitSkinsSystem", "SaveCurrentSkinSystem"}},
    };
    // The outlines of both pipelines are joined into one list, so a single search covers them.
    std::vector<std::string> pipelines =
        Outline(Engine::SceneContainer::Of("Core").Resolve<Kelmaro::FixedStepSystems>());
    for (std::string& line : Outline(Engine::SceneContainer::Of("Core").Resolve<Kelmaro::VariableStepSystems>())) {
        pipelines.push_back(std::move(line));
    }
    for (const Row& row : rows) {
        const std::string name = Engine::TypeName(typeid(*row.feature));
        SCOPED_TRACE(name);
        // Needed as a separate check because Outline marks only the groups inside the feature it
        // is given, not that feature itself.
        EXPECT_NE(dynamic_cast<const Kelmaro::InjectableFeature*>(row.feature.get()), nullptr);
        EXPECT_EQ(Outline(*row.feature), row.members);
        for (const std::string& member : row.members) {
            // Members of a feature are indented, so the blank in front makes the whole name match.
            // Without it, searching for "AttackSystem" would also find "PlayerAttackSystem".
            EXPECT_THAT(pipelines, testing::Not(testing::Contains(testing::EndsWith(" " + member))));
        }
        // Searched without a leading blank, because a feature can stand at the outermost level,
        // where its line has no indent.
        EXPECT_THAT(pipelines, testing::Not(testing::Contains(testing::EndsWith(name))));
    }
}

/// The bindings as lines such as "single DungeonService"; a run of bindings of one contract is one line.
std::vector<std::string> Describe(std::span<const BindingSummary> bindings) {
    std::vector<std::string> lines;
    for (const BindingSummary& binding : bindings) {
        // The texts are picked by the numeric value of the lifetime, so they have to stay in the
        // order of the enum. A new lifetime needs an entry here, or the index runs past the end.
        static constexpr std::array Lifetimes{"instance", "single", "at once", "per request"};
        std::string line = fmt::format("{} {}", Lifetimes[size_t(binding.lifetime)], binding.type);
        // The identifier is part of the line, so two bindings of one type under different
        // identifiers stay two lines.
        if (!binding.identifier.empty()) {
            line += fmt::format(" \"{}\"", binding.identifier);
        }
        // Only neighbours are merged. The several processor bindings of GameObjectEntityInstaller
        // become one "single IGameObjectEntity", while the same line further down, after a
        // different one, would be listed again.
        if (lines.empty() || lines.back() != line) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// One expected installer. The order counts from one and has to match the row's place in the table;
// binds holds lines in the form that Describe writes.
struct InstallerRow {
    int order;
    std::string installer;
    std::vector<std::string> binds;
};

/// The feature installers that the core container runs, with what each binds and how.
const std::vector<InstallerRow> FeatureInstallers = {
    // The views read the dungeon service through its narrower interface; that binding hands out the same object.
    {1, "DungeonInstaller", {"single DungeonService", "single IDungeonProgress"}},
    {2, "ScrolledListInstaller", {"per request ScrolledListItemFactory"}},
    {3, "SaveInstaller", {"single SaveService"}},
    {4, "ComponentCacheInstaller", {"single ComponentCache"}},
    {5, "GameStateInstaller", {"single GameStateService"}},
    {6, "AnalyticsInstaller", {"at once AnalyticsService", "at once IAnalyticsService"}},
    {7, "StorageInstaller", {"at once IStorageService", "at once AutoSaveSystem"}},
    {8, "ResourceInstaller", {"single ResourceService", "at once ResourceConsoleCommands"}},
    {9, "SkinInstaller", {"single SkinService", "at once SkinCommands"}},
    {10, "AdsInstaller", {"single IAdService"}},
    // One binding for each processor type.
    {11, "GameObjectEntityInstaller", {"single EntityProcessorService", "single IGameObjectEntity"}},
    {12, "TimerInstaller", {"single TimerService"}},
    {13, "CharacterProgressionInstaller", {"single CharacterStatService", "single CharacterProgressionService"}},
    {14, "PerksInstaller", {"single PerksService", "single SimpleUpgradesService"}},
    {15, "SkillInstaller", {"single SkillService"}},
    {16, "HapticFeedbackInstaller", {"single IHapticFeedbackService"}},
    {17, "OnboardingInstaller", {"single OnboardingService", "at once OnboardingConsoleCommands"}},
    {18, "PlayerInstaller", {"single PlayerService"}},
};

TEST_F(GameTest, TheCoreContainerRunsTheFeatureInstallersInTheirOrderWithTheirLifetimes) {
    ASSERT_TRUE(RunUntilBooted());
    // These five bindings stand before those of the feature installers, so the rows of the table
    // are appended behind them.
    std::vector<std::string> expected = {"instance Container", "instance Contexts", "single VariableStepSystems",
                                         "single FixedStepSystems", "instance GameController"};
    for (size_t i = 0; i < FeatureInstallers.size(); ++i) {
        // Guards the table itself: the row at index 0 must have order 1, so a row that was moved
        // or left out is noticed by name before the bindings are compared.
        ASSERT_EQ(FeatureInstallers[i].order, int(i) + 1) << FeatureInstallers[i].installer;
        expected.insert(expected.end(), FeatureInstallers[i].binds.begin(), FeatureInstallers[i].binds.end());
    }
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    const std::vector<std::string> bound = Describe(core.bindings());
    // Has to stop the test when it fails, because the next step takes that many elements from the
    // front of the list and would otherwise read past its end.
    ASSERT_GE(bound.size(), expected.size()) << testing::PrintToString(bound);
    // The front part must match exactly, in order and lifetime. What comes behind it is looked at
    // separately below.
    EXPECT_THAT(std::vector(bound.begin(), bound.begin() + std::ptrdiff_t(expected.size())),
                testing::ElementsAreArray(expected));
    // The scene may add bindings of its own, and they are not listed here. They must just not
    // repeat one of the expected lines.
    for (size_t i = expected.size(); i < bound.size(); ++i) {
        EXPECT_THAT(expected, testing::Not(testing::Contains(bound[i])))
            << "only the scene's own installers follow the core installer";
    }

    // The type is bound "per request", so two calls give two objects. DungeonService below is
    // "single" and gives the same one twice.
    EXPECT_NE(&core.Resolve<Kelmaro::ScrolledListItemFactory>(), &core.Resolve<Kelmaro::ScrolledListItemFactory>())
        << "each list has a factory of its own";
    EXPECT_EQ(&core.Resolve<Kelmaro::DungeonService>(), &core.Resolve<Kelmaro::DungeonService>());
    // The cast turns the service's address into that of its interface part, which can differ
    // within one object, so that both sides are comparable.
    EXPECT_EQ(&core.Resolve<Kelmaro::IDungeonProgress>(),
              static_cast<Kelmaro::IDungeonProgress*>(&core.Resolve<Kelmaro::DungeonService>()));
    // The command classes are bound "at once". Their names are registered although no code here
    // resolves those classes.
    EXPECT_THAT(Engine::Commands().names(), testing::IsSupersetOf({"AddCoins", "ChangeSkin", "RunTutorial"}))
        << "the commands are made at once, though nothing asks for them";

    Engine::Container& boot = Engine::SceneContainer::Of("Boot");
    const std::vector<std::string> booted = Describe(boot.bindings());
    const auto contexts = std::ranges::find(booted, "instance Contexts");
    // The range below starts at this iterator, so a missing entry has to end the test first.
    ASSERT_NE(contexts, booted.end());
    // Whatever the boot container binds before its contexts is left open, but nothing may follow
    // the FrameTimer.
    EXPECT_THAT(std::vector(contexts, booted.end()),
                testing::ElementsAre("instance Contexts", "at once IStorageService", "at once AutoSaveSystem",
                                     "single GameStateService", "single FrameTimer"));
    // Core hands out the very timer that the boot container holds, so both scenes share it.
    // GameStateService is bound in each of the two, and there each container gives its own object.
    EXPECT_EQ(&core.Resolve<Kelmaro::FrameTimer>(), &boot.Resolve<Kelmaro::FrameTimer>());
    EXPECT_NE(&core.Resolve<Kelmaro::GameStateService>(), &boot.Resolve<Kelmaro::GameStateService>())
        << "the core scene has a game state service of its own";
}

} // namespace
