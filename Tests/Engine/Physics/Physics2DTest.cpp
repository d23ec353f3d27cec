/*
 * Checks 2D physics on small scenes whose outcome can be worked out by hand: motion, bouncing,
 * casts, layers, contact events, sweeps and hinges. Tests load bodies and colliders from JSON,
 * advance the world through Physics2D::Simulate in steps of a sixtieth of a second, and compare
 * positions, velocities or the contacts that a ContactRecorder wrote down. Stepping this way runs
 * no engine frame, so tests that destroy objects or unload scenes call RunFrames as well. A
 * contact event arrives inside the step that finds it, which lets a callback change the world
 * while the step's other events are still to come.
 */
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Engine/Entities/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr float Step = 1.0f / 60;

/// Writes down every contact that its object hears of, as "enter Wall" and so on.
class ContactRecorder final : public Behaviour, public ContactListener {
public:
    // Grows until a test clears it, so a test interested in one step clears the list just before
    // that step.
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onHeard;
    // Taken on enter only; stays and exits leave it as it was.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Ref<Collider2D> other) override { Hear("trigger enter", *other); }
    void OnTriggerStay2D(Ref<Collider2D> other) override { Hear("trigger stay", *other); }
    void OnTriggerExit2D(Ref<Collider2D> other) override { Hear("trigger exit", *other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        // Stored before Hear runs, so that onHeard can already read the collision it is told of.
        lastCollision = collision;
        Hear("enter", *collision.collider);
    }
    void OnCollisionStay2D(const Collision2D& collision) override { Hear("stay", *collision.collider); }
    void OnCollisionExit2D(const Collision2D& collision) override { Hear("exit", *collision.collider); }

private:
    void Hear(std::string_view what, const Collider2D& other) {
        heard.push_back(fmt::format("{} {}", what, other.name()));
        if (onHeard) {
            // The callback gets a reference into the list and must not use it after clearing or
            // growing the list.
            onHeard(heard.back());
        }
    }
};

class Physics2DTest : public EngineTest {
protected:
    void SetUp() override {
        // A layer's number is its place in this list: Default is 0, Shuriken 1 and Burst 2, the
        // numbers that the tests pass to the collision matrix. The file has to be written before
        // Boot for the names to be known.
        content.Write("Project.json", R"({"productName": "Test", "layers": ["Default", "Shuriken", "Burst"]})");
        Boot();
    }

    // Registration lets scene JSON name a ContactRecorder among an object's components.
    void RegisterTypes(TypeRegistry& types) override { types.Add<ContactRecorder>(); }

    // Advances only the physics world. An object passed to Destroy therefore survives these steps
    // until a frame runs.
    static void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) {
            Physics2D::Simulate(Step);
        }
    }

    /// A static floor whose top lies at y = 0.
    static constexpr std::string_view Floor =
        R"({"name": "Floor", "position": [0, -0.5], "components": {"BoxCollider2D": {"size": [20, 1]}}})";
};

TEST_F(Physics2DTest, FallsAsTheSemiImplicitEulerRuleSays) {
    LoadScene(R"([{"name": "Ball", "position": [0, 10], "components": {"Rigidbody2D": {"gravityScale": 2},
                                                                         "CircleCollider2D": {}}}])");
    const Ref<Rigidbody2D> ball = Find<Rigidbody2D>("Ball");
    // v(n) = v(n-1) + g h, then y(n) = y(n-1) + v(n) h: y(n) = y0 + g h^2 n (n + 1) / 2.
    const float g = -9.81f * 2;
    for (const int steps : {1, 10, 45}) {
        // The loop lists totals, so each round simulates only what is still missing: 1 step, then
        // 9 more to reach 10, then 35 more to reach 45.
        Simulate(steps - (steps == 1 ? 0 : steps == 10 ? 1 : 10));
        EXPECT_NEAR(ball->velocity().y, g * Step * steps, 1e-4f) << steps;
        EXPECT_NEAR(Find("Ball")->transform()->position().y, 10 + g * Step * Step * steps * (steps + 1) / 2, 1e-4f)
            << steps;
    }
    EXPECT_FLOAT_EQ(ball->velocity().x, 0);
}

TEST_F(Physics2DTest, BouncesBackWithTheLargerBouncinessOfThePair) {
    LoadScene(fmt::format(R"([{}, {{"name": "Ball", "position": [0, 5],
        "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{"radius": 0.25, "bounciness": 0.5}},
                       "ContactRecorder": {{}}}}}}])",
                          Floor));
    const Ref<Rigidbody2D> ball = Find<Rigidbody2D>("Ball");
    const Ref<ContactRecorder> recorder = Find<ContactRecorder>("Ball");
    int steps = 0;
    // Stepping one at a time keeps the ball as it was right after the hit. The fall takes about
    // 0.98 seconds, or 59 steps; the cap makes a missed contact fail below instead of looping
    // forever.
    while (recorder->heard.empty() && steps++ < 200) {
        Physics2D::Simulate(Step);
    }
    ASSERT_THAT(recorder->heard, testing::ElementsAre("enter Floor"));
    const Collision2D& hit = recorder->lastCollision;
    // A fall of 4.75 from rest meets the floor at about sqrt(2 g h).
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 4.75f), 0.15f);
    // The relative velocity points up although the ball fell, because it is the floor's velocity
    // as seen from the ball: 0 - (-9.65) = 9.65. Half of it, about 4.8, is the speed at which the
    // ball leaves.
    EXPECT_NEAR(ball->velocity().y, 0.5f * hit.relativeVelocity.y, 1e-3f);
    ASSERT_EQ(hit.contactCount, 1);
    EXPECT_NEAR(hit.contacts()[0].normal.y, 1, 1e-5f);
    EXPECT_NEAR(hit.contacts()[0].point.y, 0, 0.05f);
    EXPECT_GT(hit.impulse.y, 0);

    float highest = 0;
    // Ends at the top of the bounce, when the upward speed is used up. That takes about 30 steps,
    // well within the cap.
    for (int i = 0; i < 120 && ball->velocity().y > 0; ++i) {
        Physics2D::Simulate(Step);
        // The radius is taken off to measure the ball's lowest point, as the drop of 4.75 was
        // measured.
        highest = std::max(highest, ball->position().y - 0.25f);
    }
    // Half the speed climbs a quarter of the height.
    EXPECT_NEAR(highest, 4.75f / 4, 0.1f);
}

TEST_F(Physics2DTest, CircleCastStopsWhereTheCircleFirstTouches) {
    LoadScene(R"([
        {"name": "Box", "position": [5, 0], "components": {"BoxCollider2D": {}}},
        {"name": "Round", "position": [5, 3.3], "components": {"CircleCollider2D": {}}},
        {"name": "Big", "position": [5, 6], "scale": 2, "components": {"BoxCollider2D": {}}},
        {"name": "Turned", "position": [5, 9], "rotation": 45, "components": {"BoxCollider2D": {}}},
        {"name": "Sensor", "position": [5, 12], "layer": "Burst",
         "components": {"CircleCollider2D": {"isTrigger": true}}}])");
    struct Case {
        Vector2 origin;
        float distance;
        uint32_t layers;
        const char* hit;
        float expected;
    };
    // A unit square turned by 45 degrees points a corner at the cast, and the corner lies half a
    // diagonal, about 0.707, from the centre.
    const float diagonal = std::sqrt(0.5f);
    // Distances are how far the circle's centre travels. Box: its side is at 4.5, so a circle of
    // 0.25 stops at 4.25. Round: the centres pass 0.3 apart and touch at 0.75, so it stops 0.687
    // before 5. Triggers are hit as well, unless the mask leaves out their layer: 1u is the bit of
    // layer 0 alone, and the sensor is on layer 2. A reach of 4 ends short of 4.25, and a circle
    // that starts in touch with the box reports 0.
    const Case cases[] = {
        {{0, 0}, 10, ~0u, "Box", 5 - 0.5f - 0.25f},
        {{0, 3}, 10, ~0u, "Round", 5 - std::sqrt(0.75f * 0.75f - 0.3f * 0.3f)},
        {{0, 6}, 10, ~0u, "Big", 5 - 1 - 0.25f},
        {{0, 9}, 10, ~0u, "Turned", 5 - diagonal - 0.25f},
        {{0, 12}, 10, ~0u, "Sensor", 5 - 0.5f - 0.25f},
        {{0, 12}, 10, 1u, nullptr, 0},
        {{0, 0}, 4, ~0u, nullptr, 0},
        {{4.8f, 0}, 10, ~0u, "Box", 0},
    };
    for (const Case& test : cases) {
        // The direction is deliberately not of length one: the distances must still come out in
        // world units.
        const CastHit2D hit = Physics2D::CircleCast(test.origin, 0.25f, {2, 0}, test.distance, {test.layers});
        SCOPED_TRACE(fmt::format("from ({}, {})", test.origin.x, test.origin.y));
        if (!test.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->name(), test.hit);
        EXPECT_NEAR(hit.distance, test.expected, 1e-3f);
    }
}

TEST_F(Physics2DTest, TheCollisionMatrixPartsLayers) {
    LoadScene(fmt::format(R"([{}, {{"name": "Ball", "position": [0, 1], "layer": "Shuriken",
        "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{"radius": 0.25}}}}}}])",
                          Floor));
    const Ref<GameObject> floor = Find("Floor");
    const Ref<Rigidbody2D> ball = Find<Rigidbody2D>("Ball");
    Physics2D::IgnoreLayerCollision(1, 2);
    // Asked with the layers swapped, since the matrix must hold for a pair in either order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 1));

    struct Case {
        int floorLayer;
        bool stops;
    };
    // The ball is on layer 1. The last round returns the floor to a layer that the ball meets, so
    // that a change of layer is seen to work both ways.
    for (const Case test : {Case{0, true}, Case{2, false}, Case{1, true}}) {
        floor->layer(test.floorLayer);
        // Each round starts from the same height and from rest; after the round that misses the
        // floor, the ball is far below it and falling fast.
        ball->transform()->position({0, 1, 0});
        ball->velocity({});
        Simulate(60);
        // The sign is enough: a resting ball has its centre at about 0.25, while a free fall of
        // one second from 1 ends near -4.
        EXPECT_EQ(ball->position().y > 0, test.stops) << "floor on layer " << test.floorLayer;
    }
}

TEST_F(Physics2DTest, TheProjectSettingsGiveGravityAndTheMatrix) {
    content.Write("Config/Engine/Physics.json", R"({"type": "PhysicsSettings", "gravity2D": [1, -2],
        "ignoredCollisions": [{"layer": "Shuriken", "with": ["Burst", "Shuriken"]}]})");
    // The fixture has already booted once without this file, so a second boot is needed to read
    // it.
    Boot();
    EXPECT_EQ(Physics2D::gravity(), Vector2(1, -2));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 1));
    // A layer can be parted from itself. Burst was named only as a partner of Shuriken, so two
    // objects on Burst still meet.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(1, 1));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 1));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(2, 2));
    // Layer numbers end at 31, one for each bit of a 32-bit mask.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(0, 32), Error);
    EXPECT_THROW(Physics2D::Simulate(-Step), Error);
}

TEST_F(Physics2DTest, TriggersReportEnterThenEveryStayThenExit) {
    LoadScene(R"([
        {"name": "Gate", "components": {"BoxCollider2D": {"isTrigger": true}, "ContactRecorder": {}}},
        {"name": "Ball", "position": [-3, 0],
         "components": {"Rigidbody2D": {"gravityScale": 0, "velocity": [6, 0]}, "CircleCollider2D": {}}}])");
    const Ref<ContactRecorder> gate = Find<ContactRecorder>("Gate");
    std::vector<int> enterSteps;
    std::vector<int> exitSteps;
    int stays = 0;
    for (int step = 1; step <= 50; ++step) {
        // Clearing before each step ties what is heard to that step's number and lets the next
        // check insist on one event a step at most.
        gate->heard.clear();
        Physics2D::Simulate(Step);
        EXPECT_LE(gate->heard.size(), 1u) << "in step " << step;
        for (const std::string& heard : gate->heard) {
            if (heard == "trigger enter Ball") {
                enterSteps.push_back(step);
            } else if (heard == "trigger exit Ball") {
                exitSteps.push_back(step);
            } else {
                EXPECT_EQ(heard, "trigger stay Ball");
                EXPECT_EQ(enterSteps.size(), 1u);
                EXPECT_TRUE(exitSteps.empty());
                ++stays;
            }
        }
    }
    // The ball moves 0.1 a step and overlaps the gate while |x| < 1 (plus the library's skin of 0.01):
    // from x = -1.0 after step 20 to x = 1.0 after step 40.
    EXPECT_THAT(enterSteps, testing::ElementsAre(20));
    // Steps 21 to 40 bring one stay each. The step of the enter brings no stay of its own, and
    // neither does the step of the exit.
    EXPECT_EQ(stays, 20);
    EXPECT_THAT(exitSteps, testing::ElementsAre(41));
}

TEST_F(Physics2DTest, WithinAStepExitsComeFirstThenEntersThenStays) {
    LoadScene(R"([
        {"name": "Zone", "components": {"BoxCollider2D": {"isTrigger": true, "size": [10, 10]}}},
        {"name": "Gate1", "components": {"BoxCollider2D": {"isTrigger": true}}},
        {"name": "Gate2", "position": [1.52, 0], "components": {"BoxCollider2D": {"isTrigger": true}}},
        {"name": "Ball", "position": [-2, 0], "components": {"Rigidbody2D": {"gravityScale": 0, "velocity": [6, 0]},
                                                            "CircleCollider2D": {"radius": 0.25}, "ContactRecorder": {}}}])");
    const Ref<ContactRecorder> ball = Find<ContactRecorder>("Ball");
    // At x = 0.8 the ball (with the library's skin of 0.01) has just left Gate1 and reached Gate2.
    Simulate(27);
    // Drops the earlier enters and stays. At x = 0.7 the ball still overlaps Gate1, which ends at
    // 0.5, and has not reached Gate2, which begins at 1.02; the next step changes both at once.
    ball->heard.clear();
    Simulate(1);
    EXPECT_THAT(ball->heard, testing::ElementsAre("trigger exit Gate1", "trigger enter Gate2", "trigger stay Zone"));
}

TEST_F(Physics2DTest, SwitchingAColliderOffEndsItsContactsWithAnExit) {
    LoadScene(R"([
        {"name": "Gate", "components": {"BoxCollider2D": {"isTrigger": true}, "ContactRecorder": {}}},
        {"name": "Ball", "components": {"Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {}}}])");
    const Ref<ContactRecorder> gate = Find<ContactRecorder>("Gate");
    Simulate(2);
    Find<CircleCollider2D>("Ball")->enabled(false);
    Simulate(1);
    Find<CircleCollider2D>("Ball")->enabled(true);
    Simulate(1);
    // Two steps give the enter and the stay. Switching off brings one exit, and switching on again
    // counts as a new meeting, so it starts with an enter and not with a stay.
    EXPECT_THAT(gate->heard, testing::ElementsAre("trigger enter Ball", "trigger stay Ball", "trigger exit Ball",
                                                  "trigger enter Ball"));
}

TEST_F(Physics2DTest, AListenerAddedDuringAContactHearsItsStays) {
    LoadScene(R"([
        {"name": "Gate", "components": {"BoxCollider2D": {"isTrigger": true}}},
        {"name": "Ball", "components": {"Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {}}}])");
    Simulate(2);
    // The contact began two steps earlier, so its enter has passed and is not repeated for the
    // newcomer.
    const Ref<ContactRecorder> gate = Find("Gate")->AddComponent<ContactRecorder>();
    Simulate(2);
    EXPECT_THAT(gate->heard, testing::ElementsAre("trigger stay Ball", "trigger stay Ball"));
}

TEST_F(Physics2DTest, StepsWithOngoingContactsAllocateNothing) {
    LoadScene(fmt::format(R"([{}, {{"name": "Gate", "components": {{"BoxCollider2D": {{"isTrigger": true}}}}}},
        {{"name": "Ball", "position": [0, 0.5], "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{}}}}}},
        {{"name": "Dart", "position": [-3, 0.5], "components": {{"Rigidbody2D": {{"gravityScale": 0,
            "velocity": [0.5, 0], "continuous": true}}, "CircleCollider2D": {{"radius": 0.1}}}}}}])",
                          Floor));
    // The ball settles on the floor inside the gate, and the dart drifts on towards them.
    Simulate(30);
    // Counting starts only after the steps in which contacts begin, because a new contact may
    // allocate. The dart moves 0.5 a second and is still about 2 units from the ball when the
    // scope ends.
    const EntitiesTest::AllocationScope scope;
    Simulate(10);
    EXPECT_EQ(scope.count(), 0);
}

TEST_F(Physics2DTest, ABodyOutOfTheSimulationNeitherMovesNorTouches) {
    LoadScene(R"([
        {"name": "Zone", "components": {"BoxCollider2D": {"isTrigger": true, "size": [4, 4]}, "ContactRecorder": {}}},
        {"name": "Ball", "components": {"Rigidbody2D": {"simulated": false}, "CircleCollider2D": {}}}])");
    const Ref<Rigidbody2D> ball = Find<Rigidbody2D>("Ball");
    const Ref<ContactRecorder> zone = Find<ContactRecorder>("Zone");
    Simulate(5);
    // Gravity applies to this body, so even a single step taken would show here.
    EXPECT_EQ(ball->position(), Vector2(0, 0));
    EXPECT_THAT(zone->heard, testing::IsEmpty());

    ball->simulated(true);
    // The first step brings the enter and the second the stay. Of the two steps after the body is
    // taken out, only the first brings an event, the exit.
    Simulate(2);
    ball->simulated(false);
    Simulate(2);
    EXPECT_THAT(zone->heard, testing::ElementsAre("trigger enter Ball", "trigger stay Ball", "trigger exit Ball"));
    // Two steps of falling, then it hangs there with the speed it had.
    EXPECT_NEAR(ball->position().y, -9.81f * Step * Step * 3, 1e-5f);
    // The speed is kept rather than set to zero: two steps of gravity, about -0.33.
    EXPECT_NEAR(ball->velocity().y, -9.81f * Step * 2, 1e-5f);
}

TEST_F(Physics2DTest, AFastBodyDoesNotPassThroughAThinWall) {
    struct Case {
        const char* wallType;
        bool continuous;
        bool stops;
    };
    // 110 units a second covers 1.8 a step, far more than the wall and the shuriken together. Against a body that
    // the world moves only a continuous one is safe; the last case shows the check can fail.
    for (const Case test : {Case{"Static", false, true}, Case{"Kinematic", false, true}, Case{"Dynamic", true, true},
                            Case{"Dynamic", false, false}}) {
        LoadScene(fmt::format(R"([
            {{"name": "Wall", "position": [3, 0], "components": {{"Rigidbody2D": {{"bodyType": "{}", "gravityScale": 0, "mass": 100}},
                                                                 "BoxCollider2D": {{"size": [0.05, 4]}}}}}},
            {{"name": "Shuriken", "components": {{"Rigidbody2D": {{"gravityScale": 0, "velocity": [110, 0],
                                                                  "continuous": {}}},
                                                 "CircleCollider2D": {{"radius": 0.1}}}}}}])",
                              test.wallType, test.continuous),
                  fmt::format("Wall{}{}", test.wallType, test.continuous));
        // Ten steps carry an unhindered shuriken about 18 units, far beyond the wall at 3.
        Simulate(10);
        // A dynamic wall is pushed along, so the shuriken is judged against where the wall went.
        const float wall = Find<Rigidbody2D>("Wall")->position().x;
        EXPECT_EQ(Find<Rigidbody2D>("Shuriken")->position().x < wall, test.stops) << test.wallType << test.continuous;
        // The next round loads objects of the same names. The old scene has to go first, or Find
        // could return the wall of the round before; unloading is asynchronous, so frames must run
        // before it is complete.
        Scenes::UnloadAsync(Scenes::active()->name());
        RunFrames(2);
    }
}

TEST_F(Physics2DTest, AFastContinuousBodyMeetsTheTriggersOnItsPath) {
    for (const bool continuous : {true, false}) {
        LoadScene(fmt::format(R"([
            {{"name": "Bubble", "position": [3, 0.2], "components": {{"CircleCollider2D": {{"radius": 0.2, "isTrigger": true}},
                                                                   "ContactRecorder": {{}}}}}},
            {{"name": "Sensor", "position": [5, 0], "layer": "Burst",
              "components": {{"CircleCollider2D": {{"radius": 0.2, "isTrigger": true}}, "ContactRecorder": {{}}}}}},
            {{"name": "Miss", "position": [7, 0.35], "components": {{"CircleCollider2D": {{"radius": 0.2, "isTrigger": true}},
                                                                  "ContactRecorder": {{}}}}}},
            {{"name": "Shuriken", "layer": "Shuriken", "components": {{"Rigidbody2D": {{"gravityScale": 0,
                "velocity": [110, 0], "continuous": {}}}, "CircleCollider2D": {{"radius": 0.1}}}}}}])",
                              continuous),
                  fmt::format("Triggers{}", continuous));
        Physics2D::IgnoreLayerCollision(1, 2);
        // The steps end at x = 1.83, 3.67, 5.5 and so on, none of them within 0.3 of a trigger's
        // centre. Only a check of the path between them can find the bubble. Six steps reach 11,
        // past all three triggers.
        Simulate(6);
        // The path grazes the bubble (0.2 from its centre, within 0.3), skips the ignored layer, passes the last by.
        const std::vector<std::string> passed{"trigger enter Shuriken", "trigger exit Shuriken"};
        // Enter and exit come without a stay between them, because the whole passage falls within
        // one step.
        EXPECT_EQ(Find<ContactRecorder>("Bubble")->heard, continuous ? passed : std::vector<std::string>{});
        EXPECT_THAT(Find<ContactRecorder>("Sensor")->heard, testing::IsEmpty());
        EXPECT_THAT(Find<ContactRecorder>("Miss")->heard, testing::IsEmpty());
        // The matrix outlives the scene, so the pair is set back to colliding.
        Physics2D::IgnoreLayerCollision(1, 2, false);
        Scenes::UnloadAsync(Scenes::active()->name());
        RunFrames(2);
    }
}

TEST_F(Physics2DTest, BodiesAndCollidersFollowMovedAndScaledTransforms) {
    LoadScene(R"([
        {"name": "Ball", "components": {"Rigidbody2D": {"gravityScale": 0, "velocity": [1, 0]},
                                        "CircleCollider2D": {}},
         "children": [{"name": "Arm", "position": [0, 2], "components": {"CircleCollider2D": {"radius": 0.1}}}]},
        {"name": "Post", "position": [10, 0], "components": {"CircleCollider2D": {}}}])");
    const Ref<Rigidbody2D> ball = Find<Rigidbody2D>("Ball");
    Simulate(1);
    Find("Ball")->transform()->position({-5, 1, 0});
    Simulate(1);
    // The body takes over the place its transform was moved to and keeps its velocity, so the step
    // adds 1/60 to -5.
    EXPECT_NEAR(ball->position().x, -5 + Step, 1e-5f);
    EXPECT_NEAR(ball->velocity().x, 1, 1e-6f);

    // The child collider rides on the body: a cast meets it where the body now is.
    const CastHit2D arm = Physics2D::CircleCast({-4.95f, 10}, 0.05f, {0, -1}, 20, {1u});
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm.collider->name(), "Arm");
    // The Arm has no body of its own, so its collider belongs to the body of its parent.
    EXPECT_EQ(arm.collider->attachedRigidbody(), ball);
    // The sideways gap between the cast and the arm's centre is 0.033. The arm is at height 3, its
    // parent's 1 plus its own 2, and the circles touch when their centres are 0.15 apart, so the
    // cast stops about 0.146 above the arm's centre.
    const float across = -4.95f - (-5 + Step);
    EXPECT_NEAR(arm.distance, 10 - 3 - std::sqrt(0.15f * 0.15f - across * across), 1e-3f);

    const Ref<Transform> post = Find("Post")->transform();
    for (const float scale : {3.0f, 0.5f}) {
        post->localScale(Vector3(scale));
        // No step runs after the change of scale, so the query itself must take notice of the
        // moved transform. At scale 3 the post's radius is 1.5 and the distance 8.25; at 0.5 they
        // are 0.25 and 9.5.
        const CastHit2D hit = Physics2D::CircleCast({10, -10}, 0.25f, {0, 1}, 20);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.distance, 10 - 0.5f * scale - 0.25f, 1e-3f) << scale;
    }
    post->position({12, 0, 0});
    EXPECT_FALSE(Physics2D::CircleCast({10, -10}, 0.25f, {0, 1}, 20));
}

TEST_F(Physics2DTest, AGrowingTriggerKeepsItsContactsAndMeetsWhatItReaches) {
    LoadScene(R"([
        {"name": "Zone", "components": {"CircleCollider2D": {"isTrigger": true}, "ContactRecorder": {}}},
        {"name": "Inside", "position": [0.3, 0], "components": {"Rigidbody2D": {"gravityScale": 0},
                                                              "CircleCollider2D": {"radius": 0.1}}},
        {"name": "Outside", "position": [0.8, 0], "components": {"Rigidbody2D": {"gravityScale": 0},
                                                               "CircleCollider2D": {"radius": 0.1}}}])");
    const Ref<ContactRecorder> zone = Find<ContactRecorder>("Zone");
    // At scale 1 the zone already overlaps Inside, so its enter is used up here and the loop
    // should bring it nothing but stays. A second enter would mean that resizing had broken off
    // the contact.
    Simulate(1);
    std::vector<std::string> stepThree;
    for (int step = 1; step <= 4; ++step) {
        // The zone reaches 0.5 * scale + 0.1: 0.75 after step 2, 0.825 after step 3.
        Find("Zone")->transform()->localScale(Vector3(1 + 0.15f * static_cast<float>(step)));
        // Clearing in each round also means that after the loop the list holds the events of step
        // 4 alone.
        zone->heard.clear();
        Simulate(1);
        if (step == 2) {
            EXPECT_THAT(zone->heard, testing::ElementsAre("trigger stay Inside"));
        }
        if (step == 3) {
            EXPECT_THAT(zone->heard, testing::ElementsAre("trigger enter Outside", "trigger stay Inside"));
        }
    }
    EXPECT_THAT(zone->heard, testing::ElementsAre("trigger stay Inside", "trigger stay Outside"));
    const CastHit2D edge = Physics2D::CircleCast({-10, 0}, 0.01f, {1, 0}, 20);
    ASSERT_TRUE(edge);
    // At scale 1.6 the zone's radius is 0.8, so the cast from the left stops 0.81 before the
    // centre, having travelled 9.19.
    EXPECT_NEAR(edge.distance, 10 - 0.5f * 1.6f - 0.01f, 1e-3f);
}

TEST_F(Physics2DTest, AColliderRidesTheNearestBodyAsBodiesComeAndGo) {
    LoadScene(R"([
        {"name": "Arm", "children": [{"name": "Hand", "position": [0, 1], "components": {"CircleCollider2D": {}}}]},
        {"name": "Other", "position": [5, 0], "components": {"Rigidbody2D": {}, "CircleCollider2D": {}}}])");
    const Ref<CircleCollider2D> hand = Find<CircleCollider2D>("Hand");
    Simulate(1);
    EXPECT_FALSE(hand->attachedRigidbody());

    // The collider sits on the child, and a body added to its parent later must still take it
    // over.
    const Ref<Rigidbody2D> arm = Find("Arm")->AddComponent<Rigidbody2D>();
    Simulate(1);
    EXPECT_EQ(hand->attachedRigidbody(), arm);
    // A body that comes or goes elsewhere leaves the hand on the arm.
    Destroy(Find("Other"));
    RunFrames(1);
    // Now both the hand and its parent have a body, and the one on the hand itself is nearer.
    const Ref<Rigidbody2D> own = Find("Hand")->AddComponent<Rigidbody2D>();
    Simulate(1);
    EXPECT_EQ(hand->attachedRigidbody(), own);
    // A disabled body no longer counts, so the collider goes back to the next one up.
    own->enabled(false);
    Simulate(1);
    EXPECT_EQ(hand->attachedRigidbody(), arm);

    arm->enabled(false);
    // Moved while no enabled body is left, so the collider has to take its place from the
    // transforms: the hand ends at (3, 1), and the cast travels 10 - 1 - 0.5 - 0.01 = 8.49.
    Find("Arm")->transform()->position({3, 0, 0});
    Simulate(1);
    EXPECT_FALSE(hand->attachedRigidbody());
    // Static again, it stands where its transform is.
    const CastHit2D hit = Physics2D::CircleCast({3, 10}, 0.01f, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, hand);
    EXPECT_NEAR(hit.distance, 10 - 1 - 0.5f - 0.01f, 1e-3f);
}

TEST_F(Physics2DTest, ACallbackMayDestroyOrSwitchOffWhatItMeets) {
    LoadScene(fmt::format(R"([{}, {{"name": "Ground2", "position": [0, -0.5], "components": {{"BoxCollider2D":
        {{"size": [20, 1]}}}}}}, {{"name": "A", "position": [0, 0.3], "components": {{"Rigidbody2D": {{}},
        "CircleCollider2D": {{"radius": 0.25}}, "ContactRecorder": {{}}}}}},
        {{"name": "B", "position": [1, 0.3], "components": {{"Rigidbody2D": {{}},
        "CircleCollider2D": {{"radius": 0.25}}, "ContactRecorder": {{}}}}}}])",
                          Floor));
    const Ref<ContactRecorder> a = Find<ContactRecorder>("A");
    const Ref<ContactRecorder> b = Find<ContactRecorder>("B");
    const Ref<GameObject> bObject = Find("B");
    // A and B fall from the same height with the same radius onto two floors in the same place.
    // When A hears its first contact, the step therefore still has others that involve the things
    // destroyed or switched off here.
    a->onHeard = [&](const std::string&) {
        Destroy(a->gameObject());
        Destroy(bObject);
        Find("Floor")->SetActive(false);
        Find<Rigidbody2D>("B")->enabled(false);
    };
    int steps = 0;
    while (a->heard.empty() && steps++ < 60) {
        Physics2D::Simulate(Step);
    }
    ASSERT_FALSE(a->heard.empty());
    // Destroyed objects stay until the end of the frame; the step after still works, and then they are gone.
    Simulate(3);
    RunFrames(1);
    // A Ref tests false once its object is gone, so it can still be asked after the destruction.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    Simulate(3);
}

TEST_F(Physics2DTest, ChangesMadeByACallbackHoldFromTheNextStep) {
    LoadScene(fmt::format(R"([{}, {{"name": "A", "position": [0, 0.3], "components": {{"Rigidbody2D": {{}},
        "CircleCollider2D": {{"radius": 0.25}}, "ContactRecorder": {{}}}}}},
        {{"name": "B", "position": [1, 0.3], "components": {{"Rigidbody2D": {{}},
        "CircleCollider2D": {{"radius": 0.25}}, "ContactRecorder": {{}}}}}}])",
                          Floor));
    const Ref<ContactRecorder> a = Find<ContactRecorder>("A");
    const Ref<ContactRecorder> b = Find<ContactRecorder>("B");
    a->onHeard = [&](const std::string&) {
        Find<Rigidbody2D>("A")->isKinematic(true);
        Find<Rigidbody2D>("A")->velocity({});
        Find<CircleCollider2D>("A")->isTrigger(true);
        Find<CircleCollider2D>("B")->radius(0.5f);
        Find<Rigidbody2D>("B")->velocity({0, 3});
        Find("Floor")->layer(2);
        // Limits the changes to the first contact. A later exits the floor too, and a second run
        // would set B's velocity back to 3 and spoil the check on it.
        a->onHeard = nullptr;
    };
    // Has no effect at first, because the floor and both balls start on layer 0. It counts once
    // the callback moves the floor to layer 2.
    Physics2D::IgnoreLayerCollision(0, 2);
    for (int i = 0; a->heard.empty() && i < 60; ++i) {
        Physics2D::Simulate(Step);
    }
    ASSERT_FALSE(a->heard.empty());
    // B hears of the floor in the same pass as A, after A's changes.
    EXPECT_THAT(b->heard, testing::ElementsAre("enter Floor"));
    const float aHeight = Find<Rigidbody2D>("A")->position().y;
    Simulate(1);
    // Kinematic and without velocity, A is moved neither by gravity nor by what was left of its
    // fall, so its height must be exactly the same.
    EXPECT_EQ(Find<Rigidbody2D>("A")->position().y, aHeight);
    // One step of gravity is taken from the upward speed of 3 that the callback gave, which leaves
    // about 2.84.
    EXPECT_NEAR(Find<Rigidbody2D>("B")->velocity().y, 3 - 9.81f * Step, 1e-4f);
    // The floor now lies on an ignored layer, and B has grown; both leave it with an exit.
    EXPECT_THAT(b->heard, testing::ElementsAre("enter Floor", "exit Floor"));
    EXPECT_THAT(a->heard, testing::ElementsAre("enter Floor", "exit Floor"));
    const CastHit2D grown = Physics2D::CircleCast({1, 10}, 0.01f, {0, -1}, 20);
    ASSERT_TRUE(grown);
    // 0.51 is B's new radius of 0.5 plus the 0.01 of the cast; with the old radius the cast would
    // travel 0.25 further.
    EXPECT_NEAR(grown.distance, 10 - Find<Rigidbody2D>("B")->position().y - 0.51f, 1e-3f);
}

TEST_F(Physics2DTest, AHingeHoldsItsBodyWithinItsLimits) {
    LoadScene(R"([{"name": "Flap", "position": [0, 0], "components": {
        "Rigidbody2D": {"gravityScale": 0, "angularVelocity": 90}, "BoxCollider2D": {"size": [2, 0.2]},
        "HingeJoint2D": {"anchor": [-1, 0], "useLimits": true, "limits": {"min": -20, "max": 20}}}}])");
    const Ref<HingeJoint2D> hinge = Find<HingeJoint2D>("Flap");
    // At 90 degrees a second the flap needs about 0.22 seconds to reach its limit of 20, so in two
    // seconds it has long been pressing against it.
    Simulate(120);
    // The library lets a limit give a little, under two degrees.
    EXPECT_THAT(hinge->jointAngle(), testing::AllOf(testing::Gt(18), testing::Le(20.5f)));
    // The pin stays where the anchor was.
    const Vector3 pin = Find("Flap")->transform()->TransformPoint({-1, 0, 0});
    EXPECT_NEAR(pin.x, -1, 0.01f);
    EXPECT_NEAR(pin.y, 0, 0.01f);

    // Equal limits leave no room to turn. The hinge must bring the flap back from about 20 degrees
    // and hold it against the spin set on the next line.
    hinge->limits({0, 0});
    Find<Rigidbody2D>("Flap")->angularVelocity(-300);
    Simulate(60);
    EXPECT_NEAR(hinge->jointAngle(), 0, 2);
}

TEST_F(Physics2DTest, AHingeLetsGoWhenItsConnectedBodyIsDestroyed) {
    LoadScene(R"([
        {"name": "Post", "components": {"Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.1}}},
        {"name": "Flap", "position": [1, 0], "components": {"Rigidbody2D": {}, "BoxCollider2D": {"size": [2, 0.2]},
            "HingeJoint2D": {"connectedBody": "#Post", "anchor": [-1, 0]}}}])");
    const auto pin = [] { return Vector2(Find("Flap")->transform()->TransformPoint({-1, 0, 0})); };
    Simulate(30);
    // The hinge pins the flap's left end to the post's centre at the origin, however the flap
    // swings under gravity.
    EXPECT_NEAR(glm::length(pin()), 0, 0.01f);
    Destroy(Find("Post"));
    // The post is destroyed only when the frame ends, so one has to run before the steps that
    // should find the flap free.
    RunFrames(1);
    Simulate(30);
    // Half a second of free fall: about 1.2 down.
    EXPECT_LT(pin().y, -1);
}

} // namespace
