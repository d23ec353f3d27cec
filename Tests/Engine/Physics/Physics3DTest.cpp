/*
 * Loads small scenes from JSON, steps them with Physics::Simulate at 1/60 of a second and compares
 * the outcome with values worked out by hand. Scenes that need to know about contacts carry a
 * recorder component, which the physics calls back during a step and which the test reads
 * afterwards. Time moves only when a test asks for a step, so the number of steps fixes how far a
 * body has travelled.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

/// Writes down every 3D contact that its object hears of, with the step it came in.
class ContactRecorder3D final : public Behaviour, public ContactListener {
public:
    std::vector<std::string> heard;
    // The latest enter contact, copied before its line goes into heard, so once heard holds an
    // enter line this is filled as well.
    Collision lastEnter;

    void OnTriggerEnter(Ref<Collider> other) override { Hear("trigger enter", *other); }
    void OnTriggerStay(Ref<Collider> other) override { Hear("trigger stay", *other); }
    void OnTriggerExit(Ref<Collider> other) override { Hear("trigger exit", *other); }
    void OnCollisionEnter(const Collision& collision) override {
        lastEnter = collision;
        Hear("enter", *collision.collider);
    }
    void OnCollisionStay(const Collision& collision) override { Hear("stay", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Hear("exit", *collision.collider); }

private:
    void Hear(std::string_view what, const Collider& other) {
        heard.push_back(fmt::format("{} {}", what, other.name()));
    }
};

class Physics3DTest : public EngineTest {
protected:
    void SetUp() override {
        // Written before Boot so that the application starts with these layers. Their places in
        // the list are the numbers used later: Shuriken is 1 and Burst is 2.
        content.Write("Project.json", R"({"productName": "Test", "layers": ["Default", "Shuriken", "Burst"]})");
        Boot();
    }

    static constexpr float Step = 1.0f / 60;

    // Registration lets the scene JSON name the recorder under "components".
    void RegisterTypes(TypeRegistry& types) override { types.Add<ContactRecorder3D>(); }

    static void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) {
            Physics::Simulate(Step);
        }
    }
};

TEST_F(Physics3DTest, AnEmptyWorldIsNeverMadeAndABodyFallsByTheSameRule) {
    // With no body or collider loaded, even a thousand steps must not create a world; loading the
    // scene below does.
    for (int i = 0; i < 1000; ++i) {
        Physics::Simulate(Step);
    }
    EXPECT_FALSE(Physics::hasWorld());

    LoadScene(R"([{"name": "Ball", "position": [0, 10, 0], "components": {"Rigidbody": {}, "SphereCollider": {}}},
                  {"name": "Ground", "position": [0, -20, 0], "components": {"BoxCollider": {"size": [10, 1, 10]}}}])");
    EXPECT_TRUE(Physics::hasWorld());
    constexpr int Steps = 30;
    Simulate(Steps);
    // 30 steps of 1/60 s give -9.81 * 0.5 = -4.905. The ground's top lies at -19.5, far out of
    // reach, so nothing disturbs the fall.
    EXPECT_NEAR(Find<Rigidbody>("Ball")->velocity().y, -9.81f * Step * Steps, 1e-3f);
    // Each step updates the velocity first and then moves by the new velocity, so the drops add up
    // as 1 + 2 + ... + 30 = 465 times g * Step². That is 1.267, leaving the ball at 8.733; the
    // continuous formula would give 8.774, outside the tolerance.
    EXPECT_NEAR(Find("Ball")->transform()->position().y, 10 - 9.81f * Step * Step * Steps * (Steps + 1) / 2, 1e-3f);
}

TEST_F(Physics3DTest, ABallBouncesWithTheLivelierSurfaceAndHearsTheImpact) {
    LoadScene(R"([
        {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
        {"name": "Ball", "position": [0, 5, 0], "components": {"Rigidbody": {},
            "SphereCollider": {"radius": 0.25, "bounciness": 0.5}, "ContactRecorder3D": {}}}])");
    const Ref<Rigidbody> ball = Find<Rigidbody>("Ball");
    const Ref<ContactRecorder3D> recorder = Find<ContactRecorder3D>("Ball");
    int steps = 0;
    // Stops at the first step that reports a contact, so the velocity read below is the one just
    // after the bounce. The fall takes about 0.98 s, or 59 steps; the cap of 200 only ends the
    // loop if no contact comes.
    while (recorder->heard.empty() && steps++ < 200) {
        Physics::Simulate(Step);
    }
    ASSERT_THAT(recorder->heard, testing::ElementsAre("enter Floor"));
    const Collision& hit = recorder->lastEnter;
    // A fall of 4.75 from rest meets the floor at about sqrt(2 g h), and leaves at half that.
    const float impact = std::sqrt(2 * 9.81f * 4.75f);
    ASSERT_GE(hit.contactCount, 1);
    // The normal points from the floor towards the ball, the object that hears the contact.
    EXPECT_NEAR(hit.contacts()[0].normal.y, 1, 1e-4f);
    // The step that finds the contact may have sunk the ball by up to a step's travel.
    EXPECT_NEAR(hit.contacts()[0].point.y, 0, impact * Step);
    // Positive although the ball was falling: the value is the floor's velocity minus the ball's,
    // 0 - (-9.65).
    EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.2f);
    EXPECT_GT(hit.impulse.y, 0);
    EXPECT_NEAR(ball->velocity().y, 0.5f * impact, 0.2f);
}

TEST_F(Physics3DTest, TriggersReportEnterStayExitAndTheMatrixPartsLayers) {
    LoadScene(R"([
        {"name": "Gate", "components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]}, "ContactRecorder3D": {}}},
        {"name": "Ignored", "position": [0, 0, 3], "layer": "Burst",
         "components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]}, "ContactRecorder3D": {}}},
        {"name": "Ball", "position": [-3, 0, 0], "layer": "Shuriken",
         "components": {"Rigidbody": {"useGravity": false, "velocity": [6, 0, 0]}, "SphereCollider": {}}},
        {"name": "Other", "position": [-3, 0, 3], "layer": "Shuriken",
         "components": {"Rigidbody": {"useGravity": false, "velocity": [6, 0, 0]}, "SphereCollider": {}}}])");
    // The layer matrix is set through Physics2D, and the 3D step must obey it too. Only the
    // Shuriken and Burst pair is parted, so Ball still meets the Default gate.
    Physics2D::IgnoreLayerCollision(1, 2);
    // At 0.1 units a step the balls go from x = -3 to about 3, well past 1.5, so the exit also
    // falls within these steps.
    Simulate(60);
    const std::vector<std::string>& heard = Find<ContactRecorder3D>("Gate")->heard;
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "trigger enter Ball");
    EXPECT_EQ(heard.back(), "trigger exit Ball");
    // The ball overlaps the gate while |x| < 1.5, 3 units at 0.1 a step: about 30 steps, less the enter and exit.
    EXPECT_NEAR(static_cast<int>(std::count(heard.begin(), heard.end(), "trigger stay Ball")), 29, 2);
    // Other crosses this trigger just as Ball crosses the gate, 3 units away in z, so only the
    // layer matrix can keep it silent.
    EXPECT_THAT(Find<ContactRecorder3D>("Ignored")->heard, testing::IsEmpty());
}

TEST_F(Physics3DTest, AFastBallDoesNotPassThroughAThinWall) {
    LoadScene(R"([
        {"name": "Wall", "position": [3, 0, 0], "components": {"BoxCollider": {"size": [0.05, 4, 4]}}},
        {"name": "Ball", "components": {"Rigidbody": {"useGravity": false, "velocity": [110, 0, 0]},
                                        "SphereCollider": {"radius": 0.1}}}])");
    // The ball covers 110 / 60 = 1.83 units a step. Checked only at the ends of steps, it would go
    // from 1.83 to 3.67 and miss the wall between 2.975 and 3.025.
    Simulate(10);
    EXPECT_LT(Find("Ball")->transform()->position().x, 3);
}

} // namespace
