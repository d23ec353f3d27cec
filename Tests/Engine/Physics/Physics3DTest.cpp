#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

class Physics3DTest : public EngineTest {};

TEST_F(Physics3DTest, AnEmptyWorldIsNeverMadeAndABodyFallsByTheSameRule) {
    for (int i = 0; i < 1000; ++i) {
        Physics::Simulate(1.0f / 60);
    }
    EXPECT_FALSE(Physics::hasWorld());

    LoadScene(R"([{"name": "Ball", "position": [0, 10, 0], "components": {"Rigidbody": {}, "SphereCollider": {}}},
                  {"name": "Ground", "position": [0, -20, 0], "components": {"BoxCollider": {"size": [10, 1, 10]}}}])");
    EXPECT_TRUE(Physics::hasWorld());
    constexpr float Step = 1.0f / 60;
    constexpr int Steps = 30;
    for (int i = 0; i < Steps; ++i) {
        Physics::Simulate(Step);
    }
    EXPECT_NEAR(Find<Rigidbody>("Ball")->velocity().y, -9.81f * Step * Steps, 1e-3f);
    EXPECT_NEAR(Find("Ball")->transform()->position().y, 10 - 9.81f * Step * Step * Steps * (Steps + 1) / 2, 1e-3f);
}

} // namespace
