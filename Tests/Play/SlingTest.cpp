/*
 * Plays the sling from pull to end of phase with real pointer input, and checks the throw, the
 * flight and the combat clock's requests to move on. The fixture writes its own shuriken figures
 * before booting, so every expected speed and time follows from the constants below. A test loads
 * a board, which arms the sling, then pulls and lets the clock move on to the flight. The
 * inherited counter of clock requests ties the steps together: a throw adds one, and the end of
 * the phase adds another. The last test goes round the input and calls the wall system's
 * operations directly.
 */
#include "Tests/Play/SlingBoardTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Features/Shuriken/Systems/ShurikenFlightSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace {

// The figures that the expectations below are worked from.
constexpr float MoveSpeed = 10.0f;
// The pull length that gives full speed; longer pulls are cut to it. Speed is MoveSpeed * length /
// MaxAimDistance, so a pull of 1 throws at 10 * 1 / 2 = 5.
constexpr float MaxAimDistance = 2.0f;
// The limit is inclusive: a pull of exactly this length still throws.
constexpr float MinAim = 0.5f;
// Counted in game time, which ShootTimeScale slows during the flight.
constexpr float Lifetime = 3.0f;
constexpr float ShootTimeScale = 0.5f;

/// The booted game on a board of the test's own: a camera, the sling's anchor at the origin and a shuriken in it.
class SlingTest : public SlingBoardTest {
protected:
    void SetUp() override {
        UseCopyOfShippedContent();
        // The values fill the placeholders in the order of the JSON keys, which differs from the
        // order of the constants above. Doubled braces stand for single ones in the written file.
        WriteContent("Config/ShurikenConfig.json",
                     fmt::format(R"({{"type": "ShurikenConfig",
            "template": "Templates/Shuriken.json", "moveSpeed": {}, "rotationSpeed": 0, "minAimVectorMagnitude": {},
            "aimSpeed": 0, "maxAimAngle": 60, "maxAimDistance": {}, "minHeight": -20, "aimingLineDistance": 0,
            "aimingLineHitMask": "Everything", "shootTimeScale": {}, "shurikenLifetime": {}}})",
                                 MoveSpeed, MinAim, MaxAimDistance, ShootTimeScale, Lifetime));
        SlingBoardTest::SetUp();
    }

    /// The board with these further objects; the shuriken falls with the given gravity scale.
    void LoadBoard(std::string_view extra = "", float gravityScale = 1) {
        // The extra objects follow the shuriken in the scene's array, so a non-empty text has to
        // begin with a comma. They are passed as an argument and not as part of the format, so
        // their braces are written singly.
        LoadBoardScene(fmt::format(R"(,
            {{"name": "Shuriken", "template": "Templates/Shuriken.json",
              "components": {{"Rigidbody2D": {{"gravityScale": {}}}}}}}
            {})",
                                   gravityScale, extra));
        // The scene's objects get a frame before the game state changes, and the state gets one
        // before the sling is armed.
        RunFrames(1);
        contexts().meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        RunFrames(1);
        game().ReplaceShurikenCount(1, 0, 0);
        Arm();
    }

    /// As the spawn arms it, with the bounces of a past throw cleared too.
    void Arm() {
        // This Arm hides the base one and does not override it. The count is reset first because
        // the base version ends by running a frame.
        Shuriken().ReplaceBounceCount(0);
        SlingBoardTest::Arm();
    }

    /// The clock has taken the throw's request and moved on to the flight.
    void TakeFlight() {
        RunFrames(1);
        ASSERT_EQ(game().combatClock().current, CombatClockState::ShurikenFly);
    }
};

TEST_F(SlingTest, ARelease_ThrowsOppositeToThePullAtASpeedThatGrowsWithItsLength) {
    LoadBoard("", 0);
    struct Row {
        const char* what;
        Engine::Vector3 to;
        bool throws;
        Engine::Vector2 velocity;
    };
    // The third sideways case has a length of about 1.41, below the longest pull, so it is not
    // cut: (1, -1) turned round and multiplied by 10 / 2 gives (-5, 5).
    const Row rows[] = {
        {"a full pull straight down throws straight up at full speed", {0, -MaxAimDistance, 0}, true, {0, MoveSpeed}},
        {"a pull beyond the longest is held to it", {0, -3 * MaxAimDistance, 0}, true, {0, MoveSpeed}},
        {"half a pull throws at half speed", {0, -MaxAimDistance / 2, 0}, true, {0, MoveSpeed / 2}},
        {"a pull down and to the right throws up and to the left", {1, -1, 0}, true, {-MoveSpeed / 2, MoveSpeed / 2}},
        {"a pull shorter than the shortest throws nothing", {0, -MinAim / 2, 0}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Arm();
        // The counter runs on through all the rows, so each row looks at the difference from its
        // own start.
        const int progressions = clockProgressions;
        Pull(row.to);
        const GameEntity shuriken = Shuriken();
        EXPECT_FALSE(contexts().input().hasSlingVector()) << "a release always ends the pull";
        EXPECT_EQ(clockProgressions - progressions, row.throws ? 1 : 0);
        EXPECT_EQ(game().shurikenCount().UsedCount, row.throws ? 1 : 0) << "only a throw uses a shuriken";
        EXPECT_EQ(shuriken.isGrabbed(), !row.throws);
        EXPECT_EQ(shuriken.rigidbody2D().value->isKinematic(), !row.throws);
        if (row.throws) {
            EXPECT_NEAR(shuriken.velocity().value.x, row.velocity.x, 1e-3f);
            EXPECT_NEAR(shuriken.velocity().value.y, row.velocity.y, 1e-3f);
            // With a gravity scale of 0, the body still has its throwing speed after the frame
            // that the release runs.
            EXPECT_NEAR(shuriken.rigidbody2D().value->velocity().y, row.velocity.y, 1e-3f) << "no gravity here";
            EXPECT_TRUE(shuriken.hasSpawnTimestamp());
        } else {
            EXPECT_NEAR(shuriken.transform().instance->position().y, -MinAim / 2, 1e-3f)
                << "the shuriken stays where it was pulled";
        }
        // A timestamp left from this throw would satisfy the check for one in a later row, even if
        // that throw had set none.
        if (shuriken.hasSpawnTimestamp()) {
            shuriken.RemoveSpawnTimestamp();
        }
        // Reset so that the next row can expect exactly 1 or 0 and not a running total.
        game().shurikenCount().UsedCount = 0;
    }
}

TEST_F(SlingTest, APullOfExactlyTheShortestLengthThrows) {
    LoadBoard("", 0);
    host->PointerDown(ScreenAt({0, -MinAim, 0}));
    RunFrames(1);
    ASSERT_TRUE(contexts().input().hasSlingVector());
    // Exactly the shortest pull, which the conversion from screen pixels cannot promise.
    contexts().input().ReplaceSlingVector(Engine::Vector3(0, -MinAim, 0));
    // No frame runs between replacing the vector and letting go.
    host->PointerUp(ScreenAt({0, -MinAim, 0}));
    RunFrames(1);
    EXPECT_EQ(clockProgressions, 1) << "the shortest pull is long enough";
    EXPECT_FALSE(Shuriken().isGrabbed());
    // Worked out: 10 * 0.5 / 2 = 2.5 upwards.
    EXPECT_NEAR(Shuriken().velocity().value.y, MoveSpeed * MinAim / MaxAimDistance, 1e-5f);
    EXPECT_EQ(game().shurikenCount().UsedCount, 1);
}

// The first pull has a length of 1, twice the shortest that throws. So it is moving above the
// anchor that stops the throw here, and not a pull that is too short.
TEST_F(SlingTest, AFingerAboveTheAnchorDropsThePullAndThrowsNothing) {
    LoadBoard();
    host->PointerDown(ScreenAt({0, -1, 0}));
    RunFrames(1);
    ASSERT_TRUE(contexts().input().hasSlingVector());
    host->PointerMove(ScreenAt({0, 1, 0}));
    RunFrames(1);
    EXPECT_FALSE(contexts().input().hasSlingVector());
    EXPECT_NEAR(Shuriken().transform().instance->position().y, -1, 1e-3f) << "it stays at its last pulled place";
    host->PointerUp(ScreenAt({0, 1, 0}));
    RunFrames(1);
    EXPECT_TRUE(Shuriken().isGrabbed());
    EXPECT_EQ(clockProgressions, 0);
}

// The wall's lower face is at y = 2, straight above the anchor. The collector is a trigger with
// its top at y = -7.5, in the path of the fall.
TEST_F(SlingTest, AThrownShurikenBouncesOffAWallStopsAtTheCollectorAndThePhaseEnds) {
    LoadBoard(R"(,
        {"name": "Wall", "position": [0, 2.5], "components": {"BoxCollider2D": {"size": [10, 1]},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddObstacleComponent"}]}}},
        {"name": "Collector", "position": [0, -8], "components": {"BoxCollider2D": {"size": [10, 1], "isTrigger": true},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddBubblePointsCollectorComponent"}]}}})");
    // Set before the pull, so that the throw finds the ammunition already used up and the clock
    // stays in the flight.
    game().shurikenCount().OneTimeCount = 1;
    game().shurikenCount().UsedCount = 1;
    Pull({0, -MaxAimDistance, 0});
    ASSERT_EQ(clockProgressions, 1);
    TakeFlight();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), ShootTimeScale) << "the flight runs slowed";
    EXPECT_EQ(clockProgressions, 1) << "the ammunition is spent, so the sling is not armed again";

    const GameEntity shuriken = Shuriken();
    ASSERT_TRUE(RunUntil([&] { return shuriken.hasBounceCount() && shuriken.bounceCount().value == 1; }, 5));
    EXPECT_FALSE(shuriken.isDestroyed());
    RunFrames(1);
    EXPECT_LT(shuriken.rigidbody2D().value->velocity().y, 0) << "the wall sent it back down";

    // The stopped shuriken may be only marked as destroyed or already be back in the pool. Whether
    // the entity is enabled is asked first, so the mark is read only from a live one.
    ASSERT_TRUE(RunUntil([&] { return !shuriken.isEnabled() || shuriken.isDestroyed(); }, 10));
    RunFrames(2);
    EXPECT_EQ(clockProgressions, 2) << "the phase ends once its last shuriken has stopped";
    EXPECT_EQ(game().shurikenCount().OneTimeCount, 0);
    EXPECT_FALSE(shuriken.isEnabled()) << "the pool took the shuriken back";
}

TEST_F(SlingTest, AShurikenStopsAfterItsLifetimeOfSlowedTime) {
    LoadBoard("", 0);
    Pull({0, -MaxAimDistance, 0});
    TakeFlight();
    // Taken before the sling is armed again, which puts a fresh shuriken in it; and past the anchor by then, so that
    // the fresh one does not knock it off its way: from 2 below at 5 a second of real time.
    const GameEntity shuriken = Shuriken();
    // At 5 units a second this covers 3 units, from y = -2 to about y = 1, beyond the anchor at 0.
    constexpr double ClearOfTheSling = 0.6;
    RunFor(ClearOfTheSling);
    // Armed again, so that the phase, and with it the shuriken, outlasts the stop.
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::ShurikenFly);
    RunFrames(1);
    // The clock is back at ShurikenSpin, yet time has to stay slowed, because the waiting times
    // below divide by this scale.
    ASSERT_FLOAT_EQ(Engine::Time::timeScale(), ShootTimeScale);
    // 3 s of game time at half speed are 6 s of real time.
    RunFor(Lifetime / ShootTimeScale - 0.3 - ClearOfTheSling);
    // About 5.7 s of real time have passed since the throw, short of the 6 s; the next wait brings
    // it to about 6.2 s.
    EXPECT_FALSE(shuriken.isDestroyed());
    RunFor(0.5);
    ASSERT_TRUE(shuriken.isDestroyed());
    // Stopping takes the shuriken out of the physics at once: its body is kinematic and its
    // collider is off while the entity can still be read.
    EXPECT_TRUE(shuriken.rigidbody2D().value->isKinematic());
    EXPECT_FALSE(shuriken.collider2D().value->enabled());
}

// The floor's top is at y = -2.5, so a bubble of radius 0.3 rests with its centre at -2.2. Both
// stand at x = 5, clear of the shuriken's path at x = 0.
TEST_F(SlingTest, ThePhaseWaitsForAHitBubbleToComeToRestEvenShortOfTheCollector) {
    LoadBoard(R"(,
        {"name": "Floor", "position": [5, -3], "components": {"BoxCollider2D": {"size": [4, 1]}}},
        {"name": "Bubble", "position": [5, 3], "components": {"Rigidbody2D": {"gravityScale": 1},
            "CircleCollider2D": {"radius": 0.3},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddRigidbody2DComponent"}]}}})");
    const GameEntity bubble = GetEntityWithGameObject(game(), Find("Bubble"));
    // The scene gives this entity only its body, so the test itself makes it a bubble that has
    // been hit.
    bubble.AddBubble(nullptr);
    bubble.isHit(true);
    Pull({0, -MaxAimDistance, 0});
    TakeFlight();
    const GameEntity shuriken = Shuriken();
    // Stops the shuriken by hand, which leaves the bubble as the one thing the phase still waits
    // for.
    Kelmaro::StopShuriken(shuriken);
    RunFrames(2);
    EXPECT_EQ(clockProgressions, 1) << "the bubble still falls";
    // The bubble has been falling for several frames by now, so a speed near zero means it has
    // landed and not that it has yet to start.
    ASSERT_TRUE(RunUntil([&] { return glm::length(bubble.rigidbody2D().value->velocity()) < 0.01f; }, 5));
    RunFrames(2);
    EXPECT_EQ(clockProgressions, 2) << "it came to rest on the board, which ends the phase as well";
    EXPECT_NEAR(Find("Bubble")->transform()->position().y, -2.2f, 0.05f) << "on the floor, not in the collector";
}

TEST_F(SlingTest, TheWallSystemsSpareOperationsBreakAShurikenIntoABurstAndMirrorItsVelocity) {
    LoadBoard("", 0);
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    Kelmaro::ShurikenConfig& config = core.Resolve<Kelmaro::ShurikenConfig>();
    config.destroyParticleTemplate = Engine::Resources::Load<Engine::GameObject>("Templates/PlayerBulletHit.json");
    // A system of the test's own, filled from the core container. BreakShuriken is called on this
    // instance; MirrorVelocity is static and needs none.
    Kelmaro::ShurikenHitObstacleSystem walls(contexts());
    core.Inject(walls);
    Kelmaro::Common::IObjectPoolService& pool = core.Resolve<Kelmaro::Common::IObjectPoolService>();

    struct Row {
        const char* what;
        Engine::Vector2 normal;
        int contacts;
        Engine::Vector2 velocity;
    };
    // The expected values are v - 2(v·n)n for v = (3, -4). For the side wall, v·n = -3, so x
    // becomes 3 - 2 * (-3) * (-1) = -3 and y stays -4.
    const Row rows[] = {
        {"off a floor, the fall turns into a rise", {0, 1}, 1, {3, 4}},
        {"off a side wall, the sideways part turns", {-1, 0}, 1, {-3, -4}},
        {"off a slope of 45 degrees, the parts swap", {-0.70710678f, 0.70710678f}, 1, {-4, 3}},
        {"without a contact point nothing changes", {0, 1}, 0, {3, -4}},
    };
    const GameEntity shuriken = Shuriken();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        shuriken.rigidbody2D().value->velocity({3, -4});
        Engine::Collision2D collision;
        collision.points[0].normal = row.normal;
        // The normal is filled in even for the row with no contacts, so that the count alone has
        // to prevent the change.
        collision.contactCount = row.contacts;
        Kelmaro::ShurikenHitObstacleSystem::MirrorVelocity(shuriken, collision);
        EXPECT_NEAR(shuriken.rigidbody2D().value->velocity().x, row.velocity.x, 1e-4f);
        EXPECT_NEAR(shuriken.rigidbody2D().value->velocity().y, row.velocity.y, 1e-4f);
    }

    // Placed away from the shuriken at the anchor, so that the burst's position shows which of the
    // two was broken.
    const Engine::Ref<Engine::GameObject> object = pool.Create(config.template_, {1.5f, 2, 0});
    RunFrames(1);
    // Taken before the break, as the handle is needed afterwards to see that the entity is gone.
    const GameEntity broken = object->RequireComponent<Kelmaro::GameObjectEntity>()->Entity();
    ASSERT_TRUE(broken.isShuriken());
    walls.BreakShuriken(broken);
    RunFrames(1);
    EXPECT_FALSE(broken.isEnabled()) << "back in the pool, the shuriken's entity is gone";
    EXPECT_FALSE(object->activeSelf());
    const auto bursts = Engine::FindObjectsOfType<Engine::Transform>();
    EXPECT_TRUE(std::ranges::any_of(bursts, [](const Engine::Ref<Engine::Transform>& burst) {
        return burst->name().starts_with("PlayerBulletHit") && glm::distance(burst->position(), {1.5f, 2, 0}) < 1e-4f;
    })) << "the burst stands where the shuriken was";
    // The config belongs to the core container and was changed in place, so the template is taken
    // out again.
    config.destroyParticleTemplate = nullptr;
}

} // namespace
