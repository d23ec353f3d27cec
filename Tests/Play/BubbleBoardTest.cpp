/*
 * Plays whole throws of the sling against small boards and checks what becomes of bubbles, gates,
 * splitters, bumpers, the collector and the sling phase. The fixture first writes its own config
 * files, so that speeds, angles and times are the round figures below, and then starts the game. A
 * test usually writes a bubble set as JSON, has LoadBoard build the scene and spawn that set,
 * throws, and runs until a condition holds or a time limit passes. Progress is read from the
 * entities and from clockProgressions, which stands at 1 during the flight and reaches 2 when the
 * phase ends. Waits are in real seconds, while flight and lifetime run in scaled game time.
 */
#include "Tests/Play/ShippedBubbleSets.h"
#include "Tests/Play/SlingBoardTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Pause/Services/PauseService.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/format.h>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;
using Kelmaro::ResourceType;

// The figures that the expectations below are worked from.
namespace BubbleBoardFigures {
// Units per second of game time. At the throw's time scale of 0.5 a shuriken covers 10 * 0.5 = 5
// units in a real second, which the time limits of the tests have to leave room for.
constexpr float MoveSpeed = 10.0f;
// Serves both as the config's longest pull and as the length that ThrowStraightUp pulls, so a
// throw in these tests is at full strength.
constexpr float MaxAimDistance = 2.0f;
// Counted in game time, so a wait in real time has to divide it by ShootTimeScale: 3 / 0.5 = 6
// seconds.
constexpr float FlightSeconds = 3.0f;
// Also the scale that time must come back to after a freeze in mid-throw, rather than 1.
constexpr float ShootTimeScale = 0.5f;
// The bumper ceiling in the course test spells the same 1.2 out in its raw JSON, which is not
// formatted. Change both together, or the expected speed of 10 * 1.2 = 12 no longer fits.
constexpr float BumperFactor = 1.2f;
// Written as both ends of the splitter's random range, which leaves one possible angle and makes
// the courses after a split predictable.
constexpr float SplitAngle = 10.0f;
// The angle between neighbours in a fan. A gate of two therefore sends its pair out 5 degrees to
// either side of the course they came in on.
constexpr float FanAngle = 10.0f;
// Longer than EffectSeconds on purpose of the checks: between 0.5 and 1 second the effect is fully
// grown while the game is still frozen.
constexpr float FreezeSeconds = 1.0f;
// The scale the reset effect ends at. With the linear ease and no delay set in the config, it is
// reached after EffectSeconds.
constexpr float EffectScale = 4.0f;
constexpr float EffectSeconds = 0.5f;
} // namespace BubbleBoardFigures

namespace {

using namespace BubbleBoardFigures;

/// The booted game on a board of the test's own, with the shipped bubbles, and the sling's anchor at the origin.
class BubbleBoardTest : public SlingBoardTest {
protected:
    // Order matters here: the shipped content is copied first, the test's own files are then
    // written into it, and only after that does the base set-up run, so that it finds these
    // figures in place.
    void SetUp() override {
        UseCopyOfShippedContent();
        // Rotation, aiming speed and the aiming line are set to 0, and minHeight lies far below
        // the collector, whose top is at -7.5, so a shuriken can reach the collector before that
        // height matters.
        WriteContent("Config/ShurikenConfig.json",
                     fmt::format(R"({{"type": "ShurikenConfig",
            "template": "Templates/FloatingShuriken.json", "moveSpeed": {}, "rotationSpeed": 0, "minAimVectorMagnitude": 0.4,
            "aimSpeed": 0, "maxAimAngle": 60, "maxAimDistance": {}, "minHeight": -20, "aimingLineDistance": 0,
            "aimingLineHitMask": "Everything", "shootTimeScale": {}, "shurikenLifetime": {}}})",
                                 MoveSpeed, MaxAimDistance, ShootTimeScale, FlightSeconds));
        // Takes everything from the normal shuriken template and changes only its gravity. The
        // path is the same one that the config above and the scene in LoadBoard name, so the held
        // shuriken and the configured template agree.
        WriteContent("Templates/FloatingShuriken.json", R"({"template": "Templates/Shuriken.json",
            "components": {"Rigidbody2D": {"gravityScale": 0}}})");
        // The gates stay after a shuriken passes, which lets tests look at a gate's record
        // afterwards and send shurikens through it again on the way down.
        WriteContent("Config/InteractablesConfig.json",
                     fmt::format(R"({{"type": "InteractablesConfig", "splitterAngleRandomRange": [{}, {}],
            "gatesMultiplyShurikens": true, "gatesMultiplyBubbles": true, "gatesAngleBetweenShurikens": {},
            "gateDestroyedByShuriken": false}})",
                                 SplitAngle, SplitAngle, FanAngle));
        // Here reflectShuriken is put into the file as true or false, so a value set after this
        // point has no effect. The burst layer 6 is the one the course test expects on a burst
        // bubble.
        WriteContent("Config/BubblesConfig.json",
                     fmt::format(R"({{"type": "BubblesConfig", "burstBubbleLayer": 6, "resetBubbles": {{
            "reflectShuriken": {}, "freezeTime": true, "particle": "Templates/Board/ResetWave.json",
            "particleFinishScale": {}, "particleScaleEase": "Linear", "particleTime": {}, "particleDelay": 0,
            "freezeDuration": {}}}, "hitBubblesClip": "Audio/BubblePop.wav"}})",
                                 reflectShuriken, EffectScale, EffectSeconds, FreezeSeconds));
        SlingBoardTest::SetUp();
    }

    /// The board with the spawner at `spawnerAt` and these further objects; the wave's set is `set`. Shurikens fly
    /// without gravity, so that their courses are straight lines.
    void LoadBoard(const std::string& set, Engine::Vector2 spawnerAt, std::string_view extra = "") {
        // Braces are doubled because the text goes through fmt::format. The further objects are
        // pasted in last, straight after the shuriken, so a non-empty `extra` must begin with a
        // comma. The collector is 30 wide and 1 high at y = -8: it reaches from x = -15 to 15 and
        // its top is at -7.5.
        LoadBoardScene(fmt::format(R"(,
            {{"name": "Spawner", "position": [{}, {}], "components": {{"GameObjectEntity": {{"componentProcessors": [
                {{"componentProcessor": "AddBubbleSpawnerComponent"}}]}}}}}},
            {{"name": "Collector", "position": [0, -8], "components": {{
                "BoxCollider2D": {{"size": [30, 1], "isTrigger": true}}, "CollisionEventsDetector": {{}},
                "GameObjectEntity": {{"componentProcessors": [{{"componentProcessor": "AddBubblePointsCollectorComponent"}}]}}}}}},
            {{"name": "Shuriken", "template": "Templates/FloatingShuriken.json"}}
            {})",
                                   spawnerAt.x, spawnerAt.y, extra));
        // Gives the loaded scene a frame before the game state, stage and wave are put in force
        // and the set is asked for.
        RunFrames(1);
        contexts().meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        // The fixture owns the stage, and the refs handed to the meta context are made from its
        // address, so it must live as long as the game may read it.
        _stage = std::make_unique<Kelmaro::DungeonStageConfig>();
        // The list gets its final size before the address of its element is taken below. Growing
        // it later could move the wave and leave the current wave pointing at freed memory.
        _stage->waves = std::vector<DungeonWaveConfig>(1);
        _stage->waves[0].bubbleSet = Engine::Resources::Load<Engine::GameObject>(set);
        contexts().meta().ReplaceCurrentStage(0, Engine::Ref<Kelmaro::DungeonStageConfig>(_stage.get()));
        contexts().meta().ReplaceCurrentWave(0, Engine::Ref<DungeonWaveConfig>(&_stage->waves[0]));
        game().ReplaceShurikenCount(1, 0, 1);
        // Raised only once stage and wave are set, since the set to spawn comes from them. The
        // frame after it lets the request be handled before the sling is armed.
        game().isSpawnAbsorbingItemsRequest(true);
        RunFrames(1);
        Arm();
    }

    /// A full pull straight down, which throws straight up at full speed.
    void ThrowStraightUp() {
        // The pull is measured from the anchor at the origin, hence the plain offset. The ASSERT
        // below leaves only this helper when it fails; the calling test goes on, so its own checks
        // still have to hold their ground.
        Pull({0, -MaxAimDistance, 0});
        RunFrames(1);
        ASSERT_EQ(game().combatClock().current, CombatClockState::ShurikenFly);
    }

    /// Every shuriken entity, the held one and the copies made in flight.
    std::vector<GameEntity> Shurikens() {
        // Copies the entities out of the shared buffer, which the next group query fills again.
        // The caller can so keep its list while calling Bubbles() or running frames, but it is a
        // snapshot: its entities may be gone by the time they are read.
        std::vector<GameEntity> all;
        for (const GameEntity& entity : game().GetGroup(GameMatcher::Shuriken()).GetEntities(_buffer)) {
            all.push_back(entity);
        }
        return all;
    }

    /// Runs until the sling phase ends, noting the most shurikens in play at once; false when it does not end in time.
    [[nodiscard]] bool RunToTheEndOfThePhase(size_t& mostShurikens, double seconds = 10) {
        // The peak is gathered inside the condition, so it is sampled whenever RunUntil asks. It
        // is only ever raised, so the caller must start it at 0, or at a count it wants included.
        return RunUntil(
            [&] {
                mostShurikens = std::max(mostShurikens, Shurikens().size());
                // Compares for equality, so this has to be called while the throw's phase is still
                // open or has just ended, before the clock moves on once more.
                return clockProgressions == 2;
            },
            seconds);
    }

    // Bubbles in the group now, whether hanging, burst or copied by a gate. The result is a copy
    // for the same reason as in Shurikens: both share one buffer.
    std::vector<GameEntity> Bubbles() {
        std::vector<GameEntity> all;
        for (const GameEntity& entity : game().GetGroup(GameMatcher::Bubble()).GetEntities(_buffer)) {
            all.push_back(entity);
        }
        return all;
    }

    /// The set's one key stands inside the walls, clear of every bubble, and nothing but a shuriken takes it.
    void ExpectOneKeyInTheOpen(const std::vector<GameEntity>& bubbles) {
        // Keys are found among the collectibles by their resource type, as other collectibles may
        // stand on the board too.
        std::vector<GameEntity> keys;
        for (const GameEntity& entity : game().GetGroup(GameMatcher::Collectible()).GetEntities(_buffer)) {
            if (entity.hasResource() && entity.resource().value.resourceType == ResourceType::Key) {
                keys.push_back(entity);
            }
        }
        // Guards the use of keys[0] below. With no key, or with two, the helper stops here and the
        // calling test carries on with the next check.
        ASSERT_EQ(keys.size(), 1u) << "one key in each set";
        const Engine::Ref<Engine::GameObject> key = keys[0].gameObject().instance;
        EXPECT_TRUE(key->activeInHierarchy()) << "a first stage shows its key to a player who holds none";
        EXPECT_FALSE(keys[0].isCollected()) << "nothing on the board takes it before a shuriken comes";
        const Engine::Vector3 at = key->transform()->position();
        const float reach = key->RequireComponent<Engine::CircleCollider2D>()->radius();
        // The whole circle must fit, not just its centre: a key with a radius of 0.3 may stand at
        // x = 4.6 (edge at 4.9) but not at 4.8 (edge at 5.1). The height is bounded only from
        // above.
        EXPECT_TRUE(at.x - reach > -5.0f && at.x + reach < 5.0f && at.y + reach < 3.0f) << "inside the walls";
        for (const GameEntity& bubble : bubbles) {
            const Engine::Ref<Engine::GameObject> object = bubble.gameObject().instance;
            const float apart = glm::length(object->transform()->position() - at);
            // Two circles are clear of each other when their centres are at least the sum of the
            // radii apart, so touching is allowed.
            EXPECT_GE(apart, reach + object->RequireComponent<Engine::CircleCollider2D>()->radius())
                << "the key covers " << object->name();
        }
    }

    void ChangeSet(const std::string& set) {
        // Swaps the set in the stage that the meta context already refers to. Nothing appears
        // until a new spawn request is raised, and LoadBoard must have run before, since it makes
        // the stage.
        _stage->waves[0].bubbleSet = Engine::Resources::Load<Engine::GameObject>(set);
    }

    /// A set of one bubble, which becomes its reset bubble, above the anchor, and a wall above it that sends a thrown
    /// shuriken back through it.
    void LoadResetBoard() {
        // A single bubble leaves the choice of the reset bubble no alternative, so the tests know
        // which one they will hit.
        WriteContent("Templates/BubbleSets/Reset.json", R"({"name": "Reset",
            "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
            "children": [{"name": "Only", "template": "Templates/Board/BubblePlain.json", "position": [0, 0]}]})");
        // The bubble hangs at the spawner, y = 2, and the underside of the ceiling is at 6 - 0.5 =
        // 5.5. A shuriken that passes the bubble turns there and meets it a second time.
        LoadBoard("Templates/BubbleSets/Reset.json", {0, 2}, R"(,
            {"name": "Ceiling", "position": [0, 6], "components": {"BoxCollider2D": {"size": [30, 1]},
                "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddObstacleComponent"}]}}})");
        // The reset bubble is chosen a moment after the set appears. Without this wait the callers
        // would ask for a reset item that does not exist yet.
        RunFor(0.2);
    }

    /// Set before SetUp: the reset bubble is solid while it is armoured.
    bool reflectShuriken = false;

private:
    // Empty until LoadBoard runs. It keeps alive the stage and the wave that the meta context
    // refers to.
    std::unique_ptr<Kelmaro::DungeonStageConfig> _stage;
    // Working space for group queries, overwritten by each of them. Its contents must not be
    // handed out directly.
    std::vector<GameEntity> _buffer;
};

// Works on one loaded board and swaps the sets one after another, as a run does between stages, so
// it covers the clearing of the old set as well as the spawning of the new.
TEST_F(BubbleBoardTest, EveryShippedBubbleSetComesOutAtTheSpawnerWithOneArmouredResetBubble) {
    LoadBoard("Templates/BubbleSets/Set1.json", {0, 0});
    // Without this floor an empty or short list of sets would let the loop below pass while
    // checking little or nothing.
    ASSERT_GE(ShippedSetNumbers().size(), 15u);
    for (const int set : ShippedSetNumbers()) {
        SCOPED_TRACE(fmt::format("set {}", set));
        // The handle to the set that is about to go, kept so that its end can be checked. In the
        // first round it is the Set1 that LoadBoard spawned.
        const GameEntity before = game().bubbleSetEntity();
        ChangeSet(fmt::format("Templates/BubbleSets/Set{}.json", set));
        // Marks one shuriken as used beforehand, so that the 0 expected below can only come from
        // the new set.
        game().shurikenCount().UsedCount = 1;
        game().isSpawnAbsorbingItemsRequest(true);
        RunFrames(2);
        ASSERT_TRUE(game().isBubbleSet());
        EXPECT_FALSE(before.isEnabled()) << "the stage's new set replaces the last";
        EXPECT_EQ(game().shurikenCount().UsedCount, 0) << "a new stage's set gives the sling back its shurikens";
        const std::vector<GameEntity> bubbles = Bubbles();
        EXPECT_GE(bubbles.size(), 15u);
        for (const GameEntity& bubble : bubbles) {
            const Engine::Vector3 at = bubble.transform().instance->position();
            EXPECT_TRUE(at.x > -5.2f && at.x < 5.2f && at.y > -3.5f && at.y < 2.6f)
                << bubble.gameObject().instance->name() << " stands outside the bubble area";
            EXPECT_TRUE(bubble.bubble().config && bubble.bubble().config->template_)
                << bubble.gameObject().instance->name() << " knows no kind to copy";
        }
        // Holds only because no more than two frames have passed since the request. A longer run
        // above would let the choice happen first.
        EXPECT_FALSE(game().isResetItem()) << "the choice waits a moment";
        RunFor(0.2);
        ExpectOneKeyInTheOpen(bubbles);
        ASSERT_TRUE(game().isResetItem());
        // Read only after the ASSERT above, since a reset item has to exist before its entity can
        // be asked for.
        const GameEntity reset = game().resetItemEntity();
        EXPECT_TRUE(reset.isBubbleArmor());
        EXPECT_TRUE(reset.rigidbody2D().value->isKinematic());
        EXPECT_TRUE(reset.collider2D().value->isTrigger()) << "the shipped reset bubble lets shurikens through";
        const Engine::Ref<Engine::Transform> view = reset.transform().instance;
        EXPECT_TRUE(view->Find("Floating/Armour")->gameObject()->activeSelf()) << "it shows its armour";
        EXPECT_TRUE(view->Find("Floating/Reset")->gameObject()->activeSelf()) << "and its reset mark";
        EXPECT_FALSE(view->Find("Floating/Picture")->gameObject()->activeSelf()) << "in place of its own picture";
    }
    // The arguments are the new state and then the one before it.
    contexts().meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    RunFrames(2);
    EXPECT_TRUE(Bubbles().empty()) << "the end of the run clears the board";
}

// Sends one shuriken up a column of objects, in order of height: coin at 1.2, splitter at 2.2,
// gate at 3.5 and a bumper ceiling whose underside is at 8. The checks follow that order, then the
// way back down to the collector.
TEST_F(BubbleBoardTest, AThrowBurstsABubbleSplitsPassesAGateBouncesOffABumperAndEndsThePhase) {
    // The coin is barred from becoming the reset bubble, which would not fall when hit. The spare
    // takes that part and stands at x = 4.8, away from the shurikens' courses.
    WriteContent("Templates/BubbleSets/Course.json", R"({"name": "Course",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [
            {"name": "Coin", "template": "Templates/Board/BubbleCoin.json", "position": [0, 1.2],
             "components": {"AddPossibleResetItemComponent": {"canReset": false}}},
            {"name": "Spare", "template": "Templates/Board/BubblePlain.json", "position": [4.8, 2.5]},
            {"name": "Splitter", "template": "Templates/Board/Splitter.json", "position": [0, 2.2]},
            {"name": "Gate", "template": "Templates/Board/Gate2.json", "position": [0, 3.5]}]})");
    LoadBoard("Templates/BubbleSets/Course.json", {0, 0}, R"(,
        {"name": "Ceiling", "position": [0, 8.5], "components": {"BoxCollider2D": {"size": [30, 1]},
            "GameObjectEntity": {}, "AddBumperComponent": {"velocityMultiplier": 1.2}}})");
    RunFor(0.2);
    // The entities are looked up by name before the throw and kept, because later checks ask about
    // them after they have left the board, when a search by name would no longer find them.
    const GameEntity coin = GetEntityWithGameObject(game(), Find("Coin"));
    const GameEntity splitter = GetEntityWithGameObject(game(), Find("Splitter"));
    ASSERT_FALSE(coin.isResetItem());

    ThrowStraightUp();
    ASSERT_TRUE(RunUntil([&] { return coin.isHit(); }, 2));
    // The hit is seen first; falling, turning solid, changing layer and leaving the set are
    // checked a frame later.
    RunFrames(1);
    EXPECT_GT(coin.rigidbody2D().value->gravityScale(), 0) << "the burst bubble falls";
    EXPECT_FALSE(coin.collider2D().value->isTrigger()) << "and is solid";
    EXPECT_EQ(coin.gameObject().instance->layer(), 6);
    EXPECT_FALSE(coin.transform().instance->parent()) << "it has left its set";

    // One split and one gate of two: four shurikens, each of which the ceiling bumper turns back.
    ASSERT_TRUE(RunUntil([&] { return Shurikens().size() == 4; }, 3));
    // Waits until every shuriken has bounced at least once, so that all velocities below are read
    // on the way down. A shuriken still rising would fail the speed and direction checks.
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::ranges::all_of(Shurikens(),
                                       [](GameEntity s) { return s.hasBounceCount() && s.bounceCount().value >= 1; });
        },
        5));
    const std::vector<GameEntity> shurikens = Shurikens();
    std::vector<float> courses;
    for (const GameEntity& shuriken : shurikens) {
        const Engine::Vector2 velocity = shuriken.rigidbody2D().value->velocity();
        EXPECT_NEAR(glm::length(velocity), MoveSpeed * BumperFactor, 0.05f) << "the bumper speeds it up";
        EXPECT_LT(velocity.y, 0) << "on its way down";
        EXPECT_TRUE(shuriken.hasSpawnTimestamp()) << "every copy times out like a thrown shuriken";
        // The angle from straight down, positive to the right: a velocity of (0, -12) gives 0. A
        // flat ceiling turns only the vertical part round, so this equals the angle from straight
        // up before the bounce.
        courses.push_back(glm::degrees(std::atan2(velocity.x, -velocity.y)));
    }
    // The loop below reads four entries, so any other count must stop the test here.
    ASSERT_EQ(courses.size(), 4u);
    // The group promises no useful order, so the courses are sorted to match the ascending list of
    // expected angles: -15, -5, 5 and 15 degrees.
    std::ranges::sort(courses);
    // The split turns the halves 10 degrees apart either way, and the gate fans each into two 10 degrees apart.
    const float expected[] = {-SplitAngle - FanAngle / 2, -SplitAngle + FanAngle / 2, SplitAngle - FanAngle / 2,
                              SplitAngle + FanAngle / 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(courses[i], expected[i], 0.5f);
    }
    EXPECT_TRUE(GetEntityWithGameObject(game(), Find("Ceiling")).isHit());
    EXPECT_FALSE(splitter.isEnabled()) << "a splitter works once";

    // On the way down the gate lets them through as they are, and the collector stops them and takes the coin.
    size_t most = 0;
    ASSERT_TRUE(RunToTheEndOfThePhase(most));
    // The peak starts from 0 after the fan is complete. If the gate fanned the shurikens again on
    // their way down, it would rise above 4.
    EXPECT_EQ(most, 4u) << "no shuriken went through the gate twice";
    EXPECT_TRUE(Shurikens().empty()) << "the pool took them all back";
    EXPECT_FALSE(coin.isEnabled()) << "the collector took the bubble";
    EXPECT_EQ(contexts().meta().roundResources().values.at(ResourceType::SoftCurrency), 1);
    EXPECT_EQ(game().shurikenCount().OneTimeCount, 0);
}

// There is no ceiling here, so neither half comes back to the collector and only the lifetime can
// end them. If the copy had none, the phase would stay open and the last wait would fail.
TEST_F(BubbleBoardTest, ASplitShurikensCopyTimesOutWithTheOthers) {
    WriteContent("Templates/BubbleSets/Split.json", R"({"name": "Split",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [{"name": "Splitter", "template": "Templates/Board/Splitter.json", "position": [0, 1]}]})");
    LoadBoard("Templates/BubbleSets/Split.json", {0, 0});
    ThrowStraightUp();
    ASSERT_TRUE(RunUntil([&] { return Shurikens().size() == 2; }, 2));
    // Out of reach of everything, each stops only when its lifetime runs out: 3 s of game time at half speed.
    RunFor(FlightSeconds / ShootTimeScale - 0.5);
    // After 3 / 0.5 - 0.5 = 5.5 real seconds the phase must still be open, which shows that the
    // end comes from the lifetime and not from the split.
    EXPECT_EQ(clockProgressions, 1);
    ASSERT_TRUE(RunUntil([&] { return clockProgressions == 2; }, 1.5)) << "the sling phase ends with the copy";
    for (const GameEntity& shuriken : Shurikens()) {
        EXPECT_TRUE(!shuriken.isEnabled() || shuriken.isDestroyed());
    }
}

// The shuriken bursts the pearl at y = 1, and the pearl falls through the gate at y = -2. The gate
// thus multiplies bubbles here, which the config allows separately from shurikens.
TEST_F(BubbleBoardTest, AFallingBubbleThroughAGateComesOutAsSeveralThatAllReachTheCollector) {
    WriteContent("Templates/BubbleSets/Fall.json", R"({"name": "Fall",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [
            {"name": "Pearl", "template": "Templates/Board/BubbleBigPearl.json", "position": [0, 1],
             "components": {"AddPossibleResetItemComponent": {"canReset": false}}},
            {"name": "Gate", "template": "Templates/Board/Gate3.json", "position": [0, -2]}]})");
    LoadBoard("Templates/BubbleSets/Fall.json", {0, 0});
    const GameEntity pearl = GetEntityWithGameObject(game(), Find("Pearl"));
    const GameEntity gate = GetEntityWithGameObject(game(), Find("Gate"));
    ThrowStraightUp();
    ASSERT_TRUE(RunUntil([&] { return pearl.isHit(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return Bubbles().size() == 3; }, 3)) << "a gate of three adds two copies";
    EXPECT_TRUE(gate.isGatePaused());
    for (const GameEntity& bubble : Bubbles()) {
        EXPECT_TRUE(bubble.isHit()) << "the copies fall as burst bubbles";
        // The pearl itself is left out, as it was burst by the shuriken. Only the copies, made
        // already burst, have to show the finished picture from the start.
        if (bubble != pearl) {
            const Engine::Ref<Engine::Transform> copy = bubble.transform().instance;
            EXPECT_EQ(copy->Find("Floating")->localScale().x, 0) << "a copy inside its gate shows its burst at once";
            EXPECT_EQ(copy->Find("Burst")->localScale().x, 1);
        }
    }
    // Waits for the phase rather than for the bubbles, so that a phase closing with a drop still
    // in the air would show in the two checks below.
    ASSERT_TRUE(RunUntil([&] { return clockProgressions == 2; }, 10)) << "the phase waits for every drop";
    // Three big pearls, the pearl and its two copies, of 5 each.
    EXPECT_EQ(contexts().meta().roundResources().values.at(ResourceType::GameCurrency), 3 * 5);
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(BubbleBoardTest, AGateBesideASideWallCopiesABubbleInsideTheWalls) {
    // A set without bubbles, since the spawn needs one; the pearl of this test is placed in the
    // scene itself, at an exact spot beside the wall.
    WriteContent("Templates/BubbleSets/Empty.json", R"({"name": "Empty",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}}})");
    // A wall 0.4 wide centred at 5.2 has its inner face at 5.0 and its outer one at 5.4. With a
    // height of 12.6 around y = -3.3 it reaches from -9.6 to 3.0, past the collector.
    const auto wall = [](const char* name, float x) {
        return fmt::format(R"(,
            {{"name": "{}", "position": [{}, -3.3], "components": {{"BoxCollider2D": {{"size": [0.4, 12.6]}},
                "GameObjectEntity": {{"componentProcessors": [{{"componentProcessor": "AddObstacleComponent"}}]}}}}}})",
                           name, x);
    };
    // The board's walls, and a burst pearl falling along the right one, touching its inner face at x = 5.0.
    constexpr float Radius = 0.36f;
    // The pearl starts at x = 5.0 - 0.36 = 4.64. Gravity is switched on and the trigger off by
    // hand, so it behaves as a burst bubble without a throw.
    LoadBoard("Templates/BubbleSets/Empty.json", {0, 0},
              wall("Left Wall", -5.2f) + wall("Right Wall", 5.2f) +
                  fmt::format(R"(,
        {{"name": "Gate", "template": "Templates/Board/Gate3.json", "position": [4.2, -1]}},
        {{"name": "Pearl", "template": "Templates/Board/BubbleBigPearl.json", "position": [{}, 1],
          "components": {{"Rigidbody2D": {{"gravityScale": 1}}, "CircleCollider2D": {{"isTrigger": false}},
            "AddPossibleResetItemComponent": {{"canReset": false}}}}}})",
                              5.0f - Radius));
    // Completes the burst state by hand: the collector and the gate are to treat the pearl as one
    // that a shuriken has hit.
    GetEntityWithGameObject(game(), Find("Pearl")).isHit(true);
    // The gate's one random direction for the copies, steered toward the wall.
    uint64_t seed = 1;
    // Tries seeds until the first direction drawn points almost fully to the right, with x of at
    // least 0.9. Each seed gets a new generator, so it is always the first draw that is tested.
    while (Engine::RandomGenerator(seed).onUnitSphere().x < 0.9f) {
        ++seed;
    }
    // Installs a fresh generator with the seed found, because the one tested above has already
    // spent its first draw. The steering holds as long as the gate's draw is the first one taken
    // from it.
    Engine::Random::generator() = Engine::RandomGenerator(seed);
    float outermost = 0;
    size_t most = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // One snapshot serves both the count and the positions, so they belong to the same
            // moment. The farthest position is kept over the whole fall, as a copy might be behind
            // the wall only briefly.
            const std::vector<GameEntity> bubbles = Bubbles();
            most = std::max(most, bubbles.size());
            for (const GameEntity& bubble : bubbles) {
                outermost = std::max(outermost, std::abs(bubble.transform().instance->position().x));
            }
            // An empty board alone is not enough: a pearl that missed the gate would also empty
            // it. The peak of 3 proves that the copies were made.
            return most == 3 && bubbles.empty();
        },
        6))
        << "the pearl and its two copies all reach the collector";
    // Copies made in one place push each other apart, but none gets past the wall's middle, from where the wall
    // would push it out behind itself.
    EXPECT_LT(outermost, 5.2f) << "no copy was put into or behind the wall";
    EXPECT_EQ(contexts().meta().roundResources().values.at(ResourceType::GameCurrency), 3 * 5);
}

// Follows one throw through two passes: up through the armour, back from the ceiling for the hit,
// then the freeze and the new set. The checks during the freeze rely on RunFor counting real time.
TEST_F(BubbleBoardTest, HittingTheResetBubbleFreezesTimeThenMakesTheSetAgain) {
    LoadResetBoard();
    const GameEntity first = game().resetItemEntity();
    ASSERT_FALSE(first.IsNull());
    // Both old entities are kept, so that the new set can be told from the old one at the end.
    const GameEntity firstSet = game().bubbleSetEntity();

    ThrowStraightUp();
    ASSERT_TRUE(RunUntil([&] { return !first.isBubbleArmor(); }, 2)) << "the first pass breaks the armour";
    EXPECT_FALSE(first.isHit());
    RunFrames(1);
    EXPECT_FALSE(Find("Only/Floating/Armour")->activeSelf()) << "and its picture goes";
    ASSERT_TRUE(RunUntil([&] { return first.isHit(); }, 3)) << "the pass on the way back down hits";
    RunFrames(1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.001f);
    EXPECT_EQ(first.rigidbody2D().value->gravityScale(), 0) << "the reset bubble does not fall";
    EXPECT_TRUE(first.transform().instance->parent()) << "nor leave its set";
    const Engine::Ref<Engine::GameObject> effect = Find("Reset Wave");

    // After 0.55 real seconds the effect is done, but at a time scale of 0.001 barely half a
    // millisecond of game time has gone by. An effect driven by game time would hardly have begun
    // to grow.
    RunFor(EffectSeconds + 0.05);
    EXPECT_NEAR(effect->transform()->localScale().x, EffectScale, 0.01f) << "the effect grows in real time";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.001f) << "while the game stays frozen";
    // The old set stays in place during the freeze; it is replaced only when the freeze ends.
    EXPECT_TRUE(firstSet.isEnabled());

    // Adds 1 - 0.5 + 0.1 = 0.6 seconds to the 0.55 above, about 1.15 in all, which is just past
    // the freeze of 1 second.
    RunFor(FreezeSeconds - EffectSeconds + 0.1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), ShootTimeScale);
    EXPECT_FALSE(first.isEnabled()) << "the hit reset bubble went";
    EXPECT_FALSE(firstSet.isEnabled());
    ASSERT_TRUE(game().isBubbleSet()) << "a new set stands in the old one's place";
    // Guards the call of front() below, which needs a bubble to be there.
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_NE(Bubbles().front(), first) << "made afresh";
    EXPECT_EQ(game().shurikenCount().UsedCount, 1) << "a reset does not give the sling its shurikens back";
}

/// The same board with a reset bubble that shurikens bounce off until its armour breaks.
class ReflectingResetBubbleTest : public BubbleBoardTest {
protected:
    // The flag goes into BubblesConfig during the base set-up, so it must be set before that call.
    void SetUp() override {
        reflectShuriken = true;
        BubbleBoardTest::SetUp();
    }
};

// Here the armour breaks on a bounce instead of a pass. The shuriken never gets above the bubble,
// so it falls back to the collector without a second hit, and no freeze or new set follows.
TEST_F(ReflectingResetBubbleTest, AnArmouredResetBubbleSendsTheShurikenBackAndLetsTheNextOneThrough) {
    LoadResetBoard();
    const GameEntity reset = game().resetItemEntity();
    ASSERT_FALSE(reset.IsNull());
    EXPECT_FALSE(reset.collider2D().value->isTrigger()) << "solid while armoured";
    // Taken before the throw, so that the same shuriken can be followed afterwards.
    const GameEntity thrown = Shuriken();
    ThrowStraightUp();
    ASSERT_TRUE(RunUntil([&] { return !reset.isBubbleArmor(); }, 2));
    RunFrames(1);
    EXPECT_LT(thrown.rigidbody2D().value->velocity().y, 0) << "the shuriken bounced off it";
    // The bubble's centre is at y = 2 and its radius is 0.36, so its lower edge is at 1.64.
    EXPECT_LT(thrown.transform().instance->position().y, 2 - 0.36f) << "below the bubble";
    EXPECT_TRUE(reset.collider2D().value->isTrigger()) << "the next pass goes through";
    EXPECT_FALSE(reset.isHit());
    ASSERT_TRUE(RunUntil([&] { return clockProgressions == 2; }, 5)) << "the shuriken ends in the collector";
    EXPECT_TRUE(reset.isEnabled()) << "the set stands as it was";
}

// No throw is needed: movement is watched over time, and the hit is set by hand on the entity.
TEST_F(BubbleBoardTest, BumpersMoveOnTheirPathsAndAnswerEachHitWithTheirAnimation) {
    WriteContent("Templates/BubbleSets/Bumpers.json", R"({"name": "Bumpers",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [
            {"name": "Slider", "template": "Templates/Board/MovingBumper.json", "position": [0, 0]},
            {"name": "Turner", "template": "Templates/Board/SpinningBumper.json", "position": [2, 1]}]})");
    LoadBoard("Templates/BubbleSets/Bumpers.json", {0, 0});
    const Engine::Ref<Engine::Transform> turner = Find("Turner/Bumper")->transform();
    const Engine::Vector3 start = turner->position();
    // The turner stands at (2, 1) and carries its bumper 1.2 from that centre. The same distance
    // is checked again after turning, so the path is known to be a circle.
    EXPECT_NEAR(glm::distance(start, Engine::Vector3(2, 1, 0)), 1.2f, 1e-3f);
    const float startAngle = glm::degrees(std::atan2(start.y - 1, start.x - 2));
    // Read in the same frame as the starting angle, so that the turn and the elapsed time cover
    // the same span.
    const float startTime = Engine::Time::time();
    // Both extremes start beyond any real position, so that the first frame sets them.
    float lowest = 1e9f;
    float highest = -1e9f;
    const Engine::Ref<Engine::Transform> slider = Find("Slider")->transform();
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // The slider keeps to its own path at y = -1.5, between x = -2 and x = 1, although the set
        // places it at (0, 0).
        EXPECT_NEAR(slider->position().y, -1.5f, 1e-4f);
        lowest = std::min(lowest, slider->position().x);
        highest = std::max(highest, slider->position().x);
    }
    EXPECT_GE(lowest, -2 - 1e-4f);
    EXPECT_LE(highest, 1 + 1e-4f);
    // The path is 3 units long. Seeing more than half of it covered rules out a slider that stands
    // still or only trembles within the bounds.
    EXPECT_GT(highest - lowest, 1.5f) << "it slides to and fro between its two points";

    const Engine::Vector3 now = turner->position();
    const float turned = glm::degrees(std::atan2(now.y - 1, now.x - 2)) - startAngle;
    // The spinning bumper turns 45 degrees a second about its centre.
    EXPECT_NEAR(std::remainder(turned - 45 * (Engine::Time::time() - startTime), 360.0f), 0, 1.0f);
    EXPECT_NEAR(glm::distance(now, Engine::Vector3(2, 1, 0)), 1.2f, 1e-3f);

    const GameEntity bumper = GetEntityWithGameObject(game(), Find("Turner/Bumper"));
    const Engine::Ref<Engine::TweenAnimation> punch = Find<Engine::TweenAnimation>("Turner/Bumper/Picture");
    bumper.isHit(true);
    RunFrames(1);
    EXPECT_FALSE(bumper.isHit()) << "the view clears the hit, so that the next one is heard";
    EXPECT_TRUE(punch->IsPlaying());
}

// Both the freeze and the pause act on the time scale. The pause must win while it lasts, and the
// freeze must still run to its end behind it.
TEST_F(BubbleBoardTest, APauseDuringTheFreezeKeepsTheGameStillAndTheSetIsStillMadeAgain) {
    LoadResetBoard();
    const GameEntity first = game().resetItemEntity();
    ASSERT_FALSE(first.IsNull());
    ThrowStraightUp();
    ASSERT_TRUE(RunUntil([&] { return first.isHit(); }, 4));
    Engine::SceneContainer::Of("Core").Resolve<Kelmaro::PauseService>().SetPause(true);
    // 1.5 real seconds, longer than the freeze, so the new set has to be made while the game is
    // paused.
    RunFor(FreezeSeconds + 0.5);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0) << "paused";
    EXPECT_FALSE(first.isEnabled());
    EXPECT_TRUE(game().isBubbleSet()) << "the set was made again all the same";
    Engine::SceneContainer::Of("Core").Resolve<Kelmaro::PauseService>().SetPause(false);
    RunFor(1);
    // The bound is strict: a scale still at the 0.5 of the throw would not pass, nor would one
    // left at 0 or 0.001.
    EXPECT_GT(Engine::Time::timeScale(), 0.5f) << "the end of the pause gives the time back";
}

// Covers the end of the phase by rest. The shuriken turns at the ceiling and ends in the
// collector, while the bubble settles on the ledge and can no longer be collected.
TEST_F(BubbleBoardTest, ThePhaseEndsWhenTheLastBurstBubbleComesToRestShortOfTheCollector) {
    WriteContent("Templates/BubbleSets/Ledge.json", R"({"name": "Ledge",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [{"name": "Plain", "template": "Templates/Board/BubblePlain.json", "position": [0, 1.2],
                      "components": {"AddPossibleResetItemComponent": {"canReset": false}}}]})");
    // The ledge holds burst bubbles and lets shurikens through.
    LoadBoard("Templates/BubbleSets/Ledge.json", {0, 0}, R"(,
        {"name": "Ledge", "layer": "Collectible", "position": [0, -1], "components": {"BoxCollider2D": {"size": [3, 0.5]}}},
        {"name": "Ceiling", "position": [0, 3], "components": {"BoxCollider2D": {"size": [30, 1]},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddObstacleComponent"}]}}})");
    const GameEntity plain = GetEntityWithGameObject(game(), Find("Plain"));
    const GameEntity thrown = Shuriken();
    ThrowStraightUp();
    // The shuriken counts as gone when it is either marked destroyed or already disabled; a handle
    // may be seen in one state or the other, depending on the frame.
    ASSERT_TRUE(RunUntil([&] { return thrown.isDestroyed() || !thrown.isEnabled(); }, 5)) << "stopped in the collector";
    ASSERT_TRUE(plain.isHit());
    ASSERT_TRUE(RunUntil([&] { return clockProgressions == 2; }, 10));
    ASSERT_TRUE(plain.isEnabled()) << "the bubble never reached the collector";
    EXPECT_LT(glm::length(plain.rigidbody2D().value->velocity()), 0.1f);
    // The top of the ledge is at -1 + 0.25 = -0.75, and the bubble's centre rests one radius above
    // it, at -0.39.
    EXPECT_NEAR(plain.transform().instance->position().y, -1 + 0.25f + 0.36f, 0.05f) << "it lies on the ledge";
}

TEST_F(BubbleBoardTest, ABubbleInTheCollectorPaysItsOwnCurrencyAndSendsItsFlight) {
    WriteContent("Templates/BubbleSets/Empty.json", R"({"name": "Empty",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}}})");
    // Builds a bubble that is already falling, 1.5 above the top of the collector. The kind is
    // passed in as an argument, so its JSON keeps single braces, unlike the format text around it.
    const auto falling = [](const char* name, float x, const char* kind) {
        return fmt::format(R"(,
            {{"name": "{}", "template": "Templates/Board/BubblePlain.json", "position": [{}, -6],
              "components": {{"Rigidbody2D": {{"gravityScale": 1}}, "CircleCollider2D": {{"isTrigger": false}},
                "AddPossibleResetItemComponent": {{"canReset": false}}, "AddBubbleComponent": {{"bubbleTypeConfig": {}}}}}}})",
                           name, x, kind);
    };
    LoadBoard(
        "Templates/BubbleSets/Empty.json", {0, 0},
        falling("Coins", -3,
                R"({"type": "ResourceBubbleConfig", "resource": {"resourceType": "SoftCurrency", "amount": 5}})") +
            falling("Gems", 0,
                    R"({"type": "ResourceBubbleConfig", "resource": {"resourceType": "HardCurrency", "amount": 2}})") +
            falling("Plain", 3, R"({"type": "BubbleTypeConfig"})"));
    std::vector<std::pair<std::string, int>> flights;
    // Passed to both subscriptions below. It is declared after the list that the callbacks write
    // to, so it is destroyed before that list is.
    Engine::Lifetime watch;
    // Subscribed before the bubbles have had time to reach the collector; an event fired earlier
    // would not be noted.
    game()
        .GetGroup(GameMatcher::VacuumSoftCurrencyCollected())
        .onEntityAdded.Add(&watch, [&](auto&, GameEntity e, int, auto*) {
            flights.emplace_back("soft", e.vacuumSoftCurrencyCollected().value);
        });
    game()
        .GetGroup(GameMatcher::VacuumGameCurrencyCollected())
        .onEntityAdded.Add(&watch, [&](auto&, GameEntity e, int, auto*) {
            flights.emplace_back("game", e.vacuumGameCurrencyCollected().value);
        });
    ASSERT_TRUE(RunUntil([&] { return Bubbles().empty(); }, 3)) << "the collector takes every bubble";
    // The three bubbles fall side by side from the same height, so the order in which they pay is
    // left open.
    EXPECT_THAT(flights, testing::UnorderedElementsAre(std::pair<std::string, int>("soft", 5),
                                                       std::pair<std::string, int>("game", 2)))
        << "gems fly as game currency; a plain bubble sends nothing";
    const auto& round = contexts().meta().roundResources().values;
    EXPECT_EQ(round.at(ResourceType::SoftCurrency), 5);
    EXPECT_EQ(round.at(ResourceType::HardCurrency), 2) << "yet they count as what they are";
    // Flight and account differ for gems: the 2 gems flew as game currency but were added to
    // HardCurrency. Using at() also demands that the entry exists, even with nothing in it.
    EXPECT_EQ(round.at(ResourceType::GameCurrency), 0);
}

// The gate with a multiplier of 1 makes no copies but must still keep its record. The other two
// stand 0.05 apart and must act as one.
TEST_F(BubbleBoardTest, AGateFansEachShurikenOnceAndTwoGatesInOnePlaceAreOne) {
    WriteContent("Templates/BubbleSets/Gates.json", R"({"name": "Gates",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [
            {"name": "Single", "template": "Templates/Board/Gate2.json", "position": [0, 2],
             "components": {"AddGateMultiplierComponent": {"multiplier": 1}}},
            {"name": "Double", "template": "Templates/Board/Gate2.json", "position": [0, 4]},
            {"name": "Twin", "template": "Templates/Board/Gate2.json", "position": [0.05, 4]}]})");
    LoadBoard("Templates/BubbleSets/Gates.json", {0, 0}, R"(,
        {"name": "Ceiling", "position": [0, 8.5], "components": {"BoxCollider2D": {"size": [30, 1]},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddObstacleComponent"}]}}})");
    const GameEntity thrown = Shuriken();
    const GameEntity single = GetEntityWithGameObject(game(), Find("Single"));
    ThrowStraightUp();
    // The first bounce is at the ceiling, above all three gates, so by then the upward pass is
    // complete.
    ASSERT_TRUE(RunUntil([&] { return thrown.hasBounceCount() && thrown.bounceCount().value == 1; }, 3));
    // 1 * 1 * 2 = 2. If the twin fanned as well, there would be 4.
    EXPECT_EQ(Shurikens().size(), 2u) << "one gate of one, and one of two in the place of two";
    ASSERT_TRUE(single.hasAffectedShurikens());
    // Only the thrown shuriken had passed this gate, as the copy was made higher up, at y = 4.
    EXPECT_THAT(single.affectedShurikens().value, testing::ElementsAre(thrown.id().value))
        << "a gate of one still notes what passed";
    ASSERT_TRUE(thrown.hasGatePositions());
    // One position for the gate at y = 2 and one for the pair at y = 4. A third would mean that
    // the twin was counted separately.
    EXPECT_EQ(thrown.gatePositions().value.size(), 2u) << "the twin gate is not a gate of its own";
    size_t most = 0;
    ASSERT_TRUE(RunToTheEndOfThePhase(most));
    EXPECT_EQ(most, 2u) << "on the way back down no gate fans anything again";
}

// Copies made by a gate have to be free to use later gates: 1 becomes 2 at y = 2, and each of
// these becomes 2 at y = 4.5.
TEST_F(BubbleBoardTest, AFanFromOneGateFansAgainInTheNext) {
    WriteContent("Templates/BubbleSets/TwoGates.json", R"({"name": "TwoGates",
        "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
        "children": [
            {"name": "Lower", "template": "Templates/Board/Gate2.json", "position": [0, 2]},
            {"name": "Upper", "template": "Templates/Board/Gate2.json", "position": [0, 4.5]}]})");
    LoadBoard("Templates/BubbleSets/TwoGates.json", {0, 0});
    ThrowStraightUp();
    // Accepts more than 4 on purpose, so that a surplus is reported by the exact count after the
    // further half second instead of running into the time limit.
    ASSERT_TRUE(RunUntil([&] { return Shurikens().size() >= 4; }, 2)) << "two from the lower gate, each made two above";
    RunFor(0.5);
    EXPECT_EQ(Shurikens().size(), 4u);
    const GameEntity upper = GetEntityWithGameObject(game(), Find("Upper"));
    ASSERT_TRUE(upper.hasAffectedShurikens());
    // The gate records its own copies along with the shurikens that entered, which keeps it from
    // fanning what it has just made.
    EXPECT_EQ(upper.affectedShurikens().value.size(), 4u) << "the two that entered and the two it made";
}

/// A board whose only bubble is a coin above the anchor, burst by a throw straight up; the shuriken flies on into
/// nothing until its lifetime runs out.
class BurstCoinTest : public BubbleBoardTest {
protected:
    // Returns in the moment of the hit, with the shuriken still in flight and the phase open. The
    // callers then move or hold the coin themselves.
    GameEntity ThrowThroughTheCoin() {
        WriteContent("Templates/BubbleSets/Lone.json", R"({"name": "Lone",
            "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubbleSetComponent"}]}},
            "children": [{"name": "Coin", "template": "Templates/Board/BubbleCoin.json", "position": [0, 1],
                "components": {"AddPossibleResetItemComponent": {"canReset": false}}}]})");
        LoadBoard("Templates/BubbleSets/Lone.json", {0, 0});
        RunFor(0.2);
        const GameEntity coin = GetEntityWithGameObject(game(), Find("Coin"));
        ThrowStraightUp();
        // A function that returns a value cannot use ASSERT, so a miss is only recorded here and
        // the coin is returned all the same.
        EXPECT_TRUE(RunUntil([&] { return coin.isHit(); }, 2));
        return coin;
    }

    // Looks the entry up instead of using at(), because a round may have no soft currency entry
    // yet; that counts as 0.
    static int Coins() {
        const auto& values = contexts().meta().roundResources().values;
        const auto found = values.find(ResourceType::SoftCurrency);
        return found == values.end() ? 0 : found->second;
    }
};

TEST_F(BurstCoinTest, ABurstBubbleThatFallsPastTheCollectorIsLostAndThePhaseEndsWithTheShuriken) {
    const GameEntity coin = ThrowThroughTheCoin();
    // Compared with the later value instead of 0, so that only what the lost bubble adds is
    // judged.
    const int coinsBefore = Coins();
    // Beside the collector, as a bubble pushed out past the walls: it falls below the board in about 2 s of game
    // time, before the shuriken's lifetime (3 s of game time from the throw) is over.
    coin.transform().instance->position({20, 1, 0});
    // The limit is 3 / 0.5 + 1 = 7 real seconds, a second more than the shuriken's lifetime. A
    // phase that waited longer for the lost bubble would fail here.
    ASSERT_TRUE(RunUntil([&] { return clockProgressions == 2; }, FlightSeconds / ShootTimeScale + 1))
        << "the phase ends when the shuriken stops, without waiting for the lost bubble";
    RunFrames(2);
    EXPECT_TRUE(Bubbles().empty()) << "the bubble left the board";
    EXPECT_EQ(Coins(), coinsBefore) << "a bubble lost below the board brings nothing";
}

// Two waits follow each other: first until the shuriken is gone, then as long again for the bubble
// that will not rest. The second one shows that the hold has an upper limit.
TEST_F(BurstCoinTest, ABurstBubbleThatNeverSettlesHoldsThePhaseForAShurikensLifetimeAtMost) {
    const GameEntity coin = ThrowThroughTheCoin();
    // Kept drifting, as on a moving bumper: it never rests, never falls below the board, never reaches the collector.
    const GameEntity shuriken = Shuriken();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Gravity and speed are set again whenever the condition is asked, so nothing can
            // bring the coin to rest meanwhile. Once the shuriken is gone the coin keeps the last
            // values and drifts on upwards by itself.
            coin.rigidbody2D().value->gravityScale(0);
            coin.rigidbody2D().value->velocity({0, 0.5f});
            return shuriken.isDestroyed();
        },
        FlightSeconds / ShootTimeScale + 1));
    // 5.5 real seconds after the shuriken's end, half a second short of a full lifetime, the phase
    // must still be open. The wait below then allows up to 6.5 seconds in all.
    RunFor(FlightSeconds / ShootTimeScale - 0.5);
    EXPECT_EQ(clockProgressions, 1) << "a moving bubble still holds the phase open for a while";
    EXPECT_EQ(game().combatClock().current, CombatClockState::ShurikenFly);
    ASSERT_TRUE(RunUntil([&] { return clockProgressions == 2; }, 1)) << "then the phase ends all the same";
    EXPECT_EQ(game().combatClock().current, CombatClockState::ItemPick);
}

} // namespace
