/*
 * Plays the game's own board content through a booted engine and checks what a player would see
 * and what the entity contexts hold. The main fixture edits a copy of the content, boots, loads
 * the board and arms one shuriken; tests then move a simulated pointer or write components, run
 * frames, and read labels, lines, particles and entities back. Nothing written shows until frames
 * have run, so nearly each change is followed by a wait. Two fixtures build on the first, one with
 * a longer aiming line and one that draws pictures. The contexts and the time scale are shared by
 * the whole process, unlike the fixture's own members.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Injection/Container.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Services/MechanicsHelper.h"
#include "_Game/Sources/Features/Board/Systems/BoardSystems.h"
#include "_Game/Sources/Features/Board/Views/MoveParticlesByMagnet.h"
#include "_Game/Sources/Features/Board/Views/WeaponView.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Views/ShurikenBehaviour.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace BoardScene {

// From the shipped sling configuration and the board's layout.
constexpr float MaxAimDistance = 2;
// Has to agree with aimingLineDistance in Config/ShurikenConfig.json, the same 6 that
// LongPreviewBoardTest looks for and replaces.
constexpr float AimingLineDistance = 6;
// The sling's resting point, which pulls are measured from. With the longest pull of 2, a shuriken
// drawn straight down is held at y = -7.6.
const Engine::Vector3 Anchor{0, -5.6f, 0};
const Engine::Vector3 LeftForkTip{-0.8f, -5.6f, 0};
// The band's points divide the way from fork tip to shuriken into ten steps and start at step 0,
// so the last one lies at nine tenths of the way.
constexpr int BandPoints = 10;

/// The shipped board, loaded as a stage loads it, under a camera like the game scene's, with one shuriken in the sling.
class BoardTest : public GameTest {
protected:
    // The order matters: the content is copied, then changed, and only then booted, so an override
    // of ChangeContent is already on disk when the game reads its configuration. The sling can be
    // armed only once the board is loaded and play has begun, because Arm looks up the shuriken
    // and the spawn point among the entities.
    void SetUp() override {
        UseCopyOfShippedContent();
        ChangeContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        // The fragment opens with a comma because it continues a list of objects. The label's
        // position is in screen pixels, not board units; the coin flight test converts the same
        // 540, 1850 to a world point.
        ASSERT_TRUE(LoadShippedBoard(R"(,
            {"name": "Coins Label", "position": [540, 1850, 0]},
            {"name": "Shuriken", "template": "Templates/Shuriken.json"})"));
        BeginPlayWithOneShuriken();
        Arm();
    }

    // Runs after the content has been copied and before the game boots, so an override may edit
    // files under the content folder without touching the shipped ones.
    virtual void ChangeContent() {}

    // The time scale is static and outlives the fixture. The weapon test halves it, and without
    // this reset the tests after it in the same process would run at half speed.
    void TearDown() override {
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    /// What the sling's spawn does: the shuriken held at the anchor, and the clock waiting for a throw.
    void Arm() {
        // Puts back each thing a throw changes: place, grabbed flag, bounce count, body and clock.
        // The bounce count has to restart at 0 because the throw test waits for it to become
        // exactly 1.
        const GameEntity shuriken = Shuriken();
        shuriken.transform().instance->position(game().shurikenSpawnPointEntity().transform().instance->position());
        shuriken.isGrabbed(true);
        shuriken.ReplaceBounceCount(0);
        // A kinematic body is not moved by gravity or forces, so the shuriken stays at the anchor;
        // the zero velocity clears what it may still carry.
        shuriken.rigidbody2D().value->isKinematic(true);
        shuriken.rigidbody2D().value->velocity({});
        // The first argument is the state entered, the second the one left. The sling's pouch
        // shows while the clock's current state is ShurikenSpin.
        game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
        RunFrames(2);
    }

    /// Presses on the held shuriken and drags the finger to the point, leaving it down.
    void PullTo(Engine::Vector3 to) {
        // A tenth of a unit below the anchor is still well inside the shuriken, whose radius is
        // 0.3, so the press lands on it.
        host->PointerDown(ScreenAt(Anchor + Engine::Vector3{0, -0.1f, 0}));
        // A frame passes between press and move, so the game meets them as two events in order: a
        // grab first, then a drag.
        RunFrames(1);
        host->PointerMove(ScreenAt(to));
        RunFrames(3);
    }

    /// What the start of a stage does: its wave's bubble set is made at the board's spawner.
    void SpawnSet(const std::string& set) {
        _stage = std::make_unique<Kelmaro::DungeonStageConfig>();
        // The vector gets its full size before a reference to its first wave is handed out. Adding
        // waves after that could move the elements and leave the reference pointing at freed
        // memory.
        _stage->waves = std::vector<DungeonWaveConfig>(1);
        _stage->waves[0].bubbleSet = Engine::Resources::Load<Engine::GameObject>(set);
        contexts().meta().ReplaceCurrentStage(0, Engine::Ref<Kelmaro::DungeonStageConfig>(_stage.get()));
        contexts().meta().ReplaceCurrentWave(0, Engine::Ref<DungeonWaveConfig>(&_stage->waves[0]));
        // Only raises a request. The bubbles are made while frames run, which is why callers can
        // count them as soon as this method returns.
        game().isSpawnAbsorbingItemsRequest(true);
        RunFrames(2);
    }

    static Engine::Ref<Engine::LineRenderer> Preview() { return Find<Engine::LineRenderer>("Aiming Line/Path"); }
    static Engine::Ref<Engine::LineRenderer> LeftBand() { return Find<Engine::LineRenderer>("Sling/Left Band"); }
    static std::string AmmoShown() { return Find<Engine::TextRenderer>("Ammo/Count")->text; }
    static std::string PointsShown() { return Find<Engine::TextRenderer>("Points/Total")->text; }
    static bool PouchShown() { return Find<Engine::SpriteRenderer>("Sling/Pouch")->enabled(); }

    // Adds up the straight pieces between neighbouring points: (0, 0), (0, 3), (4, 3) give 3 + 4 =
    // 7. An empty list or a single point gives 0, since the loop starts at the second point.
    static float Length(const std::vector<Engine::Vector3>& points) {
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            length += glm::distance(points[i - 1], points[i]);
        }
        return length;
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    // Goes from the scene object to its entity on every call instead of keeping one, so it needs a
    // loaded board with an object named Shuriken.
    static GameEntity Shuriken() { return GetEntityWithGameObject(game(), Find("Shuriken")); }

private:
    // Owns the stage that SpawnSet makes, while the contexts are given only references to it and
    // its wave. As a member it outlives the test body and TearDown, where a local in SpawnSet
    // would be gone before the first frame.
    std::unique_ptr<Kelmaro::DungeonStageConfig> _stage;
};

TEST_F(BoardTest, TheBoardHasItsSlingCollectorAndWallsWhereTheLayoutPutsThem) {
    EXPECT_EQ(game().shurikenSpawnPointEntity().transform().instance->position(), Anchor);
    ASSERT_TRUE(game().isBubblePointsCollector());
    EXPECT_NEAR(game().bubblePointsCollectorEntity().transform().instance->position().y, -8.9f, 1e-4f);
    EXPECT_TRUE(game().isTube());
    ASSERT_TRUE(game().hasVacuumInput());
    ASSERT_TRUE(game().hasVacuumOutput());
    EXPECT_TRUE(game().isBubbleSpawner());
    EXPECT_NEAR(Find("Left Wall")->transform()->position().x, -5.2f, 1e-4f);
    EXPECT_NEAR(Find("Right Wall")->transform()->position().x, 5.2f, 1e-4f);
    // The lowest pull is -5.6 - 2 = -7.6. Less the shuriken's radius of 0.3 its lower edge is at
    // -7.9, which has to stay above -8.9 + 0.5 = -8.4. A longer pull or a higher collector would
    // let a shuriken touch the collector before it is thrown.
    const float lowestPull = Anchor.y - MaxAimDistance;
    EXPECT_GT(lowestPull - 0.3f, -8.9f + 0.5f) << "a full pull stays clear of the collector";
    EXPECT_TRUE(PouchShown());
    EXPECT_EQ(AmmoShown(), "1");
    EXPECT_EQ(PointsShown(), "0");
}

// Follows one throw from pull to collector, so each block depends on the state left by the one
// before it. The finger goes three times as far as allowed, to y = -11.6, to show that the
// shuriken stops at -7.6 while the finger does not.
TEST_F(BoardTest, APullShowsThePreviewAndTheBandAndTheThrowFliesBouncesAndEndsInTheCollector) {
    PullTo(Anchor + Engine::Vector3{0, -3 * MaxAimDistance, 0});
    const Engine::Vector3 held = Shuriken().transform().instance->position();
    ASSERT_NEAR(held.y, Anchor.y - MaxAimDistance, 1e-3f) << "the pull is held to the longest";

    const Engine::Ref<Engine::LineRenderer> preview = Preview();
    ASSERT_TRUE(preview->enabled());
    ASSERT_GT(preview->positions.size(), 2u);
    EXPECT_EQ(preview->positions.front(), Engine::Vector3(held.x, held.y, 0)) << "it starts at the held shuriken";
    // Starts at the second point, as each is compared with the one before it. Together the two
    // checks demand a line that runs straight up without turning back.
    for (size_t i = 1; i < preview->positions.size(); ++i) {
        EXPECT_NEAR(preview->positions[i].x, 0, 1e-4f) << "a straight pull down throws straight up";
        EXPECT_GT(preview->positions[i].y, preview->positions[i - 1].y);
    }
    // Each step adds the distance flown in one fixed step, 20 units a second at most.
    const float longestStep = 20 * Engine::Time::fixedDeltaTime();
    // The line ends with the first step that reaches the distance, so it may overshoot by less
    // than one step. With a fixed step of 0.02 s that is 20 * 0.02 = 0.4, and the length lies from
    // 6 up to 6.4.
    EXPECT_GE(Length(preview->positions), AimingLineDistance);
    EXPECT_LT(Length(preview->positions), AimingLineDistance + longestStep);

    const Engine::Ref<Engine::LineRenderer> band = LeftBand();
    ASSERT_EQ(band->positions.size(), size_t(BandPoints));
    EXPECT_EQ(band->positions.front(), LeftForkTip);
    // Nine tenths of the way from the fork tip at (-0.8, -5.6) to the shuriken held at (0, -7.6),
    // which is (-0.08, -7.4).
    const Engine::Vector3 last = LeftForkTip + (held - LeftForkTip) * (float(BandPoints - 1) / BandPoints);
    EXPECT_NEAR(band->positions.back().x, last.x, 1e-4f) << "the band stops one step short of the shuriken";
    EXPECT_NEAR(band->positions.back().y, last.y, 1e-4f);

    // Released at the very point the drag ended at, so letting go does not change the aim that was
    // just checked.
    host->PointerUp(ScreenAt(Anchor + Engine::Vector3{0, -3 * MaxAimDistance, 0}));
    RunFrames(3);
    const GameEntity shuriken = Shuriken();
    ASSERT_FALSE(shuriken.isGrabbed()) << "the release threw";
    EXPECT_EQ(game().combatClock().current, CombatClockState::ShurikenFly);
    EXPECT_FALSE(preview->enabled()) << "no pull, no preview";
    EXPECT_TRUE(band->positions.empty());
    EXPECT_FALSE(PouchShown()) << "the sling shows only while it waits for a throw";
    EXPECT_EQ(AmmoShown(), "0");
    EXPECT_TRUE(Find("Shuriken/Trail")->activeSelf()) << "a thrown shuriken trails";

    const Engine::Ref<Kelmaro::ShurikenBehaviour> view = Find<Kelmaro::ShurikenBehaviour>("Shuriken");
    EXPECT_EQ(view->spinDirection(), 1);
    // Arm set the count to 0 and the throw goes straight up, so the first bounce is the ceiling's.
    // The component is asked for before it is read because the entity may lose it during the
    // flight.
    ASSERT_TRUE(RunUntil([&] { return shuriken.hasBounceCount() && shuriken.bounceCount().value == 1; }, 5));
    EXPECT_EQ(view->spinDirection(), -1) << "the ceiling turned the spin round";
    // Either sign ends the wait: an entity no longer enabled or one marked as destroyed. The order
    // lets the second question reach only an entity that is still enabled.
    ASSERT_TRUE(RunUntil([&] { return !shuriken.isEnabled() || shuriken.isDestroyed(); }, 10));
    RunFrames(2);
    EXPECT_NE(game().combatClock().current, CombatClockState::ShurikenFly) << "the phase ended in the collector";
}

// Gives the magnet three handmade particles, one for each way it can treat them, and calls Pull
// directly. No frame runs in between, so the velocities read back are the work of that single
// call.
TEST_F(BoardTest, TheMagnetPullsOldParticlesTowardItsGoalBrakesYoungOnesAndEndsThoseLevelWithIt) {
    const Engine::Ref<Kelmaro::MoveParticlesByMagnet> magnet =
        Find<Kelmaro::MoveParticlesByMagnet>("Collector/Coin Flight");
    const Engine::Ref<Engine::ParticleSystem> system = magnet->_particleSystem;
    ASSERT_EQ(system->simulationSpace, Engine::SimulationSpace::World);
    const Engine::Vector3 goal{0, 5, 0};
    // An empty burst starts the pull and sets the goal without emitting particles, so the system
    // holds just those the test puts in.
    magnet->PlayAndMove({}, goal, 0);
    // The shipped magnet: pulled after 0.25 s of age, braking by 1.5 within 0.3, ending 0.3 from the goal's height.
    const auto particle = [](Engine::Vector3 position, Engine::Vector3 velocity, float age) {
        Engine::Particle made;
        made.position = position;
        made.velocity = velocity;
        made.startLifetime = 2.5f;
        // Age is not stored but follows from the two lifetimes: at age 0.1 a particle has 2.4 of
        // its 2.5 seconds left, at age 1 it has 1.5.
        made.remainingLifetime = 2.5f - age;
        return made;
    };
    // By the magnet's settings the first is younger than 0.25 s, the second is old enough to be
    // pulled, and the third is 0.2 from the goal's height, inside the 0.3 that ends it, although 4
    // units to the side.
    const std::vector<Engine::Particle> particles = {
        particle({1, -8, 0}, {3, 0, 0}, 0.1f),
        particle({2, 0, 0}, {0, 0, 0}, 1),
        particle({4, 4.8f, 0}, {0, 1, 0}, 1),
    };
    system->SetParticles(particles);
    const float step = 0.02f;
    magnet->Pull(step);

    ASSERT_EQ(system->particleCount(), 2) << "the one level with the goal, though far to its side, died";
    const Engine::Particle young = system->particles()[0];
    // The starting speed of 3 divided by the brake of 1.5 gives 2.
    EXPECT_NEAR(young.velocity.x, 2, 1e-5f) << "too young to be pulled, so it brakes";
    EXPECT_NEAR(young.velocity.y, 0, 1e-5f);
    // (goal - position) / dy * pull * step * screen height / 1080, with dy = 5.
    const float scale = 40 * step * (static_cast<float>(Engine::Screen::height()) / 1080);
    const Engine::Particle old = system->particles()[1];
    // On a screen 1080 high the scale is 40 * 0.02 = 0.8, so the particle at (2, 0) gets -2 / 5 *
    // 0.8 = -0.32 sideways and 5 / 5 * 0.8 = 0.8 upward. Dividing by the height difference makes
    // the upward part the same at any distance below the goal.
    EXPECT_NEAR(old.velocity.x, -2.0f / 5 * scale, 1e-5f);
    EXPECT_NEAR(old.velocity.y, 5.0f / 5 * scale, 1e-5f);
}

TEST_F(BoardTest, AnEmptyBurstStillPullsForTheWholeDuration) {
    const Engine::Ref<Kelmaro::MoveParticlesByMagnet> magnet =
        Find<Kelmaro::MoveParticlesByMagnet>("Collector/Coin Flight");
    const Engine::Ref<Engine::ParticleSystem> system = magnet->_particleSystem;
    magnet->PlayAndMove({}, {0, 5, 0}, 0);
    RunFrames(2);
    EXPECT_EQ(system->particleCount(), 0);
    // A particle that turns up later in the pull's 2.5 s of game time is pulled too: it starts still, so any speed
    // it has came from the magnet.
    Engine::Particle late;
    late.position = {0, -8, 0};
    late.startLifetime = 2.5f;
    // With 1.5 of 2.5 seconds left the particle counts as 1 s old, past the 0.25 s before which
    // the magnet would only brake it.
    late.remainingLifetime = 1.5f;
    // Puts the first look about 1.5 s into the pull of 2.5 s. The second wait of the same length
    // brings the next look past 3 s, after the pull has ended.
    RunFor(1.5);
    system->SetParticles(std::span<const Engine::Particle>(&late, 1));
    RunFrames(1);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_GT(system->particles()[0].velocity.y, 0) << "still pulled toward the goal";
    RunFor(1.5);
    // The local particle was never changed, so it goes in at rest again. An exact 0 afterwards
    // therefore means that nothing pulled it at all.
    system->SetParticles(std::span<const Engine::Particle>(&late, 1));
    RunFrames(1);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_EQ(system->particles()[0].velocity.y, 0) << "the pull is over";
}

TEST_F(BoardTest, TheAmmunitionShownNeverGoesBelowNothing) {
    // The sling starts with one shuriken, so three used would make 1 - 3 = -2, shown as 0. The
    // four added below give 1 + 4 - 3 = 2, which shows that only the display is cut off at 0 and
    // the counts are kept as they are.
    game().shurikenCount().UsedCount = 3;
    RunFrames(1);
    EXPECT_EQ(AmmoShown(), "0");
    game().shurikenCount().OneTimeCount = 4;
    RunFrames(1);
    EXPECT_EQ(AmmoShown(), "2");
}

// Unloads and reloads the board while the contexts live on. The label's entity has to go with the
// old scene, and a new one has to point at the new scene's object.
TEST_F(BoardTest, ABoardLoadedForTheNextStageShowsItsSlingAndPointsAgain) {
    const Engine::AsyncOperation unload = Engine::Scenes::UnloadAsync("Board");
    ASSERT_TRUE(RunUntil([&] { return unload.isDone(); }));
    RunFrames(2);
    EXPECT_FALSE(game().hasTotalPointsLabel()) << "the label that went took its entity with it";
    const Engine::AsyncOperation load = Engine::Scenes::LoadAsync("Board");
    ASSERT_TRUE(RunUntil([&] { return load.isDone(); }));
    RunFrames(1);
    ASSERT_TRUE(game().hasTotalPointsLabel());
    EXPECT_EQ(game().totalPointsLabelEntity().totalPointsLabel().go, Find("Points"));

    // With the ammunition spent the sling is not armed again after the throw.
    game().shurikenCount().UsedCount = 1;
    game().ReplaceCombatClock(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin);
    RunFrames(1);
    EXPECT_FALSE(PouchShown());
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    game().ReplaceTotalPoints(3);
    // The points label counts up over a moment instead of jumping, so half a second passes before
    // the total of 3 is compared.
    RunFor(0.5);
    EXPECT_TRUE(PouchShown());
    EXPECT_EQ(PointsShown(), "3");
}

// Begins with a valid pull, so that the preview is known to be on before the finger rises above
// the anchor and turns it off.
TEST_F(BoardTest, AFingerAboveTheSlingDrawsNeitherPreviewNorBandButKeepsTheShuriken) {
    PullTo(Anchor + Engine::Vector3{0, -1, 0});
    ASSERT_TRUE(Preview()->enabled());
    host->PointerMove(ScreenAt(Anchor + Engine::Vector3{0, 1, 0}));
    RunFrames(3);
    EXPECT_FALSE(Preview()->enabled());
    EXPECT_TRUE(LeftBand()->positions.empty());
    EXPECT_TRUE(Find("Shuriken/Picture")->activeInHierarchy());
    // An active object with a disabled renderer would be just as invisible, so both are checked.
    EXPECT_TRUE(Find<Engine::SpriteRenderer>("Shuriken/Picture")->enabled());
}

TEST_F(BoardTest, ADropFallingFromTheBubblesReachesTheCollector) {
    // The extra scene's container names Core as its parent, so its objects can resolve the running
    // game's services. The processor on the drop gives its entity the rigidbody component.
    LoadScene(R"([
        {"name": "Drop Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Drop", "position": [3, 0], "components": {"Rigidbody2D": {"gravityScale": 1},
            "CircleCollider2D": {"radius": 0.3},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddRigidbody2DComponent"}]}}}])",
              "Drop");
    const GameEntity drop = GetEntityWithGameObject(game(), Find("Drop"));
    const GameEntity collector = game().bubblePointsCollectorEntity();
    int caught = 0;
    // The subscription is tied to this local. It is declared after the counter and so destroyed
    // before it, which matters because the handler writes to the counter by reference.
    Engine::Lifetime watch;
    contexts()
        .input()
        .GetGroup(InputMatcher::Trigger())
        .onEntityAdded.Add(&watch, [&](auto&, InputEntity contact, int, auto*) {
            const Kelmaro::TriggerComponent& trigger = contact.trigger();
            // Adds 1 only when all three conditions hold; contacts of other pairs and events other
            // than Enter add 0. The drop must be caught exactly once.
            caught += trigger.detectorEntity == collector && trigger.triggerEntity == drop &&
                      trigger.eventType == Kelmaro::CollisionEventType::Enter;
        });
    ASSERT_TRUE(RunUntil([&] { return caught > 0; }, 5)) << "nothing on the board stops a drop short of it";
    EXPECT_EQ(caught, 1);
    // The collector reaches up to -8.4 and the drop's radius is 0.3, so at the first touch the
    // drop's middle is below -8.1.
    EXPECT_LT(Find("Drop")->transform()->position().y, -8.9f + 0.5f + 0.3f);
}

TEST_F(BoardTest, AThrowThroughTheFirstSetBurstsBubblesWhoseCurrencyReachesTheCollectorAndIsCounted) {
    SpawnSet("Templates/BubbleSets/Set1.json");
    // Without a label to fly to no coins would fly, and the count of coins in flight would stay 0.
    contexts().meta().ReplaceCoinsLabel(Find("Coins Label")->transform());
    ASSERT_GT(game().GetGroup(GameMatcher::Bubble()).count(), 10);
    // Sums the values of the collected entities as they appear, independently of the round's
    // resources, so the two totals can be compared at the end.
    int coinsFlown = 0;
    Engine::Lifetime watch;
    game()
        .GetGroup(GameMatcher::VacuumSoftCurrencyCollected())
        .onEntityAdded.Add(&watch, [&](auto&, GameEntity flight, int, auto*) {
            coinsFlown += flight.vacuumSoftCurrencyCollected().value;
        });
    const Engine::Ref<Engine::ParticleSystem> coins = Find<Engine::ParticleSystem>("Collector/Coin Flight");
    int mostCoinsInFlight = 0;

    PullTo(Anchor + Engine::Vector3{0.3f, -MaxAimDistance, 0});
    host->PointerUp(ScreenAt(Anchor + Engine::Vector3{0.3f, -MaxAimDistance, 0}));
    RunFrames(2);
    ASSERT_EQ(game().combatClock().current, CombatClockState::ShurikenFly);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The highest count is taken while waiting, because the coins may all have arrived by
            // the time the phase ends.
            mostCoinsInFlight = std::max(mostCoinsInFlight, coins->particleCount());
            return game().combatClock().current != CombatClockState::ShurikenFly;
        },
        20))
        << "the phase ends once the shuriken and the burst bubbles have come to rest";

    // Has to come before the comparison of totals: with no coin caught, equal totals of 0 would
    // prove nothing.
    ASSERT_GT(coinsFlown, 0) << "a coin bubble was burst and fell into the collector";
    ASSERT_TRUE(contexts().meta().hasRoundResources());
    EXPECT_EQ(contexts().meta().roundResources().values.at(Kelmaro::ResourceType::SoftCurrency), coinsFlown)
        << "the run counts every coin that reached the collector";
    EXPECT_GE(mostCoinsInFlight, 1) << "and they flew to the coins label";
}

TEST_F(BoardTest, AHeldShurikenHasNoTrailAndDoesNotSpin) {
    EXPECT_FALSE(Find("Shuriken/Trail")->activeSelf());
    const Engine::Quaternion before = Find("Shuriken/Picture")->transform()->localRotation();
    RunFor(0.2);
    EXPECT_EQ(Find("Shuriken/Picture")->transform()->localRotation(), before);
}

TEST_F(BoardTest, AThrownWeaponComesBackAfterTheAttacksDurationOfRealTime) {
    LoadScene(R"([
        {"name": "Hero Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Weapon Holder", "components": {"WeaponView": {"_weaponGameObject": "./Weapon"}},
         "children": [{"name": "Weapon"}]}])",
              "Hero");
    const Engine::Ref<Engine::GameObject> weapon = Find("Weapon Holder/Weapon");
    // The shipped attack lasts 0.7 s; at half speed, 0.7 s of game time would be 1.4 s of real time.
    Engine::Time::timeScale(0.5f);
    Find<Kelmaro::WeaponView>("Weapon Holder")->ThrowWeapon();
    EXPECT_FALSE(weapon->activeSelf());
    // Looks at 0.6 s and then at 0.8 s, on either side of the attack's 0.7 s. Were the delay
    // slowed with the game, the weapon would still be hidden at the second look.
    RunFor(0.6);
    EXPECT_FALSE(weapon->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(weapon->activeSelf());
}

TEST_F(BoardTest, TheSharedHelpersHaveTheirServicesAndAFlightWithoutItsSpriteIsRefused) {
    ASSERT_NE(Kelmaro::MechanicsHelper::contexts(), nullptr);
    EXPECT_TRUE(Kelmaro::MechanicsHelper::uiPoolService());
    ASSERT_TRUE(Kelmaro::MechanicsHelper::playerConfig());
    // A precondition for the call below: it is the missing sprite that makes AnimateSprite log its
    // message and give up.
    ASSERT_FALSE(Kelmaro::MechanicsHelper::playerConfig()->animationSpriteObj) << "the shipped game has none";
    Kelmaro::MechanicsHelper::AnimateSprite({}, {1, 1, 0}, 1, nullptr, 1, 0);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("No animation sprite detected!")));
}

/// Notes what it is asked to make, and in which frame.
class RecordingPool final : public Engine::Tracked, public Kelmaro::Common::IObjectPoolService {
public:
    // One request to the pool. The frame number is kept because the spawner's spreading over
    // frames can't be read from the finished list alone.
    struct Made {
        Engine::Ref<Engine::GameObject> template_;
        Engine::Vector3 position;
        int frame;
    };

    Engine::Ref<Engine::GameObject> Create(Engine::Ref<Engine::GameObject> template_, Engine::Vector3 position,
                                           Engine::Quaternion /*rotation*/) override {
        // Hands the template itself back instead of a copy, so the caller gets a real object and
        // the scene does not grow.
        made.push_back({template_, position, Engine::Time::frameCount()});
        return template_;
    }
    Engine::Ref<Engine::GameObject> CreateUnique(Engine::Ref<Engine::GameObject> template_, Engine::Vector3 position,
                                                 Engine::Quaternion rotation) override {
        // Goes through Create, so a request is recorded whichever of the two methods the spawner
        // uses.
        return Create(template_, position, rotation);
    }
    void Destroy(Engine::Ref<Engine::GameObject> /*obj*/) override {}
    void Prewarm(Engine::Ref<Engine::GameObject> /*template_*/, int /*count*/) override {}
    void Prewarm(const Kelmaro::Common::PrewarmConfig& /*prewarmConfig*/) override {}
    void Clear() override {}
    void Clean() override {}

    std::vector<Made> made;
};

TEST_F(BoardTest, BallSpawnersScatterTheirBallsOverTheirBoxesAFewEachFrame) {
    LoadScene(R"([
        {"name": "Spawners Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Gem", "active": false}, {"name": "Coin", "active": false},
        {"name": "Gem Spawner", "position": [2, 1, 0.5], "components": {
            "AddDustSpawnerComponent": {"BallsToSpawn": 3, "SpawnBoxSize": [1, 0.5]}, "GameObjectEntity": {}}},
        {"name": "Coin Spawner", "position": [-2, -1], "components": {
            "AddDustSpawnerComponent": {"BallsToSpawn": 2, "SpawnBoxSize": [0, 0], "ResourceType": "SoftCurrency"},
            "GameObjectEntity": {}}}])",
              "Spawners");
    // The configurations, pool and container are the test's own, so the templates and the limit of
    // two a frame do not depend on the shipped values.
    Kelmaro::PlayerConfig player;
    player.gemTemplate = Find("Gem");
    player.scGameTemplate = Find("Coin");
    Kelmaro::DungeonsFeatureConfig dungeons;
    dungeons.objectsSpawnPerFrame = 2;
    RecordingPool pool;
    Engine::Container container;
    container.BindInstance<Kelmaro::PlayerConfig>(player);
    container.BindInstance<Kelmaro::DungeonsFeatureConfig>(dungeons);
    container.BindInstance<Kelmaro::Common::IObjectPoolService>(pool);
    container.Start();
    Kelmaro::AbsorbItemsSpawnSystem system(contexts());
    container.Inject(system);

    game().isSpawnAbsorbingItemsRequest(true);
    // Called just once; the remaining balls are made while the frames below run.
    static_cast<Engine::Entities::IExecuteSystem&>(system).Execute();
    RunFrames(4);
    ASSERT_EQ(pool.made.size(), 5u);
    EXPECT_FALSE(game().isSpawnAbsorbingItemsRequest()) << "the request is cleared once all are made";
    const int first = pool.made[0].frame;
    // Five balls at two a frame take three frames. The third gem and the first coin share the
    // second frame, and the last coin waits for the third. With a count kept for each spawner,
    // that last coin would already come in the second.
    const int expectedFrames[] = {first, first, first + 1, first + 1, first + 2};
    for (size_t i = 0; i < pool.made.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordingPool::Made& made = pool.made[i];
        EXPECT_EQ(made.frame, expectedFrames[i]) << "two a frame, counted over both spawners";
        if (i < 3) {
            EXPECT_EQ(made.template_, Find("Gem")) << "game currency scatters gems";
            // The box is centred on the spawner: around (2, 1) a size of 1 by 0.5 spans x from 1.5
            // to 2.5 and y from 0.75 to 1.25. Depth is not scattered.
            EXPECT_GE(made.position.x, 1.5f);
            EXPECT_LE(made.position.x, 2.5f);
            EXPECT_GE(made.position.y, 0.75f);
            EXPECT_LE(made.position.y, 1.25f);
            EXPECT_EQ(made.position.z, 0.5f);
        } else {
            EXPECT_EQ(made.template_, Find("Coin"));
            // A box without size leaves no room to scatter, so the position can be compared
            // exactly.
            EXPECT_EQ(made.position, Engine::Vector3(-2, -1, 0));
        }
    }
}

TEST(MechanicsHelperArc, BendsToTheRightOfTheWayAndIsHighestHalfWay) {
    struct Row {
        float progress;
        Engine::Vector3 expected;
    };
    // From (0, 0) to (0, 4) with a curve of 2: the right of a way up is +x.
    const Row rows[] = {
        {0, {0, 0, 0}}, {0.5f, {2, 2, 0}}, {1, {0, 4, 0}}, {0.25f, {2 * std::sin(0.25f * 3.14159265f), 1, 0}}};
    for (const Row& row : rows) {
        // Both ends lie at a depth of 5 so that the 0 expected below shows the depth being
        // dropped. The sideways part follows a half sine: at a quarter of the way it is 2 * sin(45
        // degrees), about 1.41.
        const Engine::Vector3 point = Kelmaro::MechanicsHelper::ArcPoint({0, 0, 5}, {0, 4, 5}, row.progress, 2);
        EXPECT_NEAR(point.x, row.expected.x, 1e-5f) << row.progress;
        EXPECT_NEAR(point.y, row.expected.y, 1e-5f) << row.progress;
        EXPECT_EQ(point.z, 0) << "flights stay on the screen's plane";
    }
}

/// The same board with a preview long enough to reach a side wall.
class LongPreviewBoardTest : public BoardTest {
protected:
    void ChangeContent() override {
        const std::filesystem::path path = content.path() / "Config/ShurikenConfig.json";
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string field = "\"aimingLineDistance\": 6";
        // Makes sure the text is there before it is replaced, so a changed configuration fails
        // here and not later with a preview of the wrong length.
        ASSERT_NE(text.find(field), std::string::npos);
        text.replace(text.find(field), field.size(), "\"aimingLineDistance\": 12");
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk before the game boots.
        std::ofstream(path) << text;
    }
};

TEST_F(LongPreviewBoardTest, ThePreviewEndsWithTheStepThatMeetsTheWall) {
    // Down and to the right beyond the widest angle: held to 60 degrees and thrown up and to the left.
    PullTo(Anchor + Engine::Vector3{3, -1.7f, 0});
    // The drag to (3, -1.7) is just over 60 degrees off straight down, so the shuriken is held
    // near (1.73, -6.6). From there the wall is about 7.4 units away along the throw: out of reach
    // for the usual 6, within reach for 12.
    const Engine::Ref<Engine::LineRenderer> preview = Preview();
    ASSERT_TRUE(preview->enabled());
    const std::vector<Engine::Vector3>& points = preview->positions;
    ASSERT_GE(points.size(), 3u);
    // The left wall's inner face is at -5.0 and the shuriken's radius 0.3.
    const float touching = -5.0f + 0.3f;
    EXPECT_LE(points.back().x, touching) << "the step that meets the wall is drawn";
    EXPECT_GT(points[points.size() - 2].x, touching) << "and nothing after it";
    // Shorter than the configured 12, so it was the wall that ended the line and not its length.
    EXPECT_LT(Length(points), 12.0f);
    EXPECT_GT(points.back().y, points.front().y) << "it rose on its way";
}

TEST_F(BoardTest, CollectedCoinsFlyFromTheCollectorToTheCoinsLabelOnePerCoin) {
    const Engine::Ref<Engine::ParticleSystem> coins = Find<Engine::ParticleSystem>("Collector/Coin Flight");
    const Engine::Ref<Engine::ParticleSystem> money = Find<Engine::ParticleSystem>("Collector/Money Flight");
    contexts().meta().ReplaceCoinsLabel(Find("Coins Label")->transform());

    // An entity worth nothing comes first, while no coins are in the air, so a single stray
    // particle would be noticed.
    game().CreateEntity().AddVacuumSoftCurrencyCollected(0, Engine::Vector3{1, -8.9f, 0});
    RunFrames(2);
    EXPECT_EQ(coins->particleCount(), 0) << "nothing flies for nothing";

    game().CreateEntity().AddVacuumSoftCurrencyCollected(5, Engine::Vector3{1, -8.9f, 0});
    game().CreateEntity().AddVacuumGameCurrencyCollected(3, Engine::Vector3{1, -8.9f, 0});
    RunFrames(2);
    EXPECT_EQ(coins->particleCount(), 5);
    EXPECT_EQ(money->particleCount(), 0) << "the game money's label is not shown, so nothing flies to it";

    const Engine::Vector3 label = Find<Kelmaro::MoveParticlesByMagnet>("Collector/Coin Flight")->destination();
    // Multiplying by (1, 1, 0) removes the camera's depth from the converted point.
    EXPECT_EQ(label, Engine::Camera::main()->ScreenToWorldPoint({540, 1850, 0}) * Engine::Vector3(1, 1, 0))
        << "toward the label's screen point, on the board's plane";
    ASSERT_TRUE(RunUntil([&] { return coins->particleCount() == 0; }, 3));
}

TEST_F(BoardTest, ThePointsLabelCountsUpToAHigherTotalAndShowsALowerOneAtOnce) {
    game().ReplaceTotalPoints(40);
    RunFrames(1);
    RunFor(0.1);
    // A tenth of a second in, the label has to be strictly between the old total and the new one;
    // after 0.4 s in all it has arrived.
    const int midway = std::stoi(PointsShown());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40);
    RunFor(0.3);
    EXPECT_EQ(PointsShown(), "40");
    game().ReplaceTotalPoints(10);
    RunFrames(1);
    EXPECT_EQ(PointsShown(), "10");
    // The total itself is left at 10, so the 0 expected below comes from the change of state
    // alone.
    contexts().meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    RunFrames(1);
    EXPECT_EQ(PointsShown(), "0") << "every change of game state shows 0";
}

/// The board drawn for real. With PLONKY_SCREENSHOTS set to a folder, the pictures are also saved there.
class BoardScreensTest : public PictureTest<BoardTest> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 200}; }

    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        // The menu's stand-in for a level covers the whole screen; the board lies beneath it.
        Find("Menu Canvas/Gameplay")->SetActive(false);
        RunFrames(2);
    }

    static std::unique_ptr<Engine::Bitmap> Capture(std::string_view name) {
        return PictureTest::Capture(fmt::format("Board{}-540x960", name));
    }

    // Counts the pixels whose red, green and blue differ by more than 0.1 in sum: 0.04 in each
    // gives 0.12 and counts, 0.03 in each gives 0.09 and does not. Transparency is ignored. The
    // first picture sets the range, so both must have the same size.
    static int DifferentPixels(const Engine::Bitmap& a, const Engine::Bitmap& b) {
        int different = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const Engine::Color p = a.GetPixel(x, y);
                const Engine::Color q = b.GetPixel(x, y);
                different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f ? 1 : 0;
            }
        }
        return different;
    }
};

TEST_F(BoardScreensTest, ThePullDrawsThePreviewAndTheBandAndTheThrowDrawsTheFlight) {
    SpawnSet("Templates/BubbleSets/Set1.json");
    // Each picture is compared with the one before it, so they have to be taken in the order
    // waiting, aiming, flying.
    const std::unique_ptr<Engine::Bitmap> waiting = Capture("Waiting");
    PullTo(Anchor + Engine::Vector3{0.8f, -2 * MaxAimDistance, 0});
    const std::unique_ptr<Engine::Bitmap> aiming = Capture("Aiming");
    // The preview's dots alone cover a strip of the board six units long.
    EXPECT_GT(DifferentPixels(*waiting, *aiming), 2000);
    host->PointerUp(ScreenAt(Anchor + Engine::Vector3{0.8f, -2 * MaxAimDistance, 0}));
    RunFor(0.3);
    const std::unique_ptr<Engine::Bitmap> flying = Capture("Flying");
    EXPECT_GT(DifferentPixels(*aiming, *flying), 500);
}

} // namespace BoardScene
