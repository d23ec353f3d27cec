/*
 * Checks the arithmetic of the sling: a pull is clamped to a cone and a greatest length, a throw
 * velocity is made from a pull, and the ammunition left is counted. The functions work on plain
 * values, so tables of inputs and results are enough and no contexts are needed.
 */
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Systems/SlingSystems.h"

#include <gmock/gmock.h>

#include <cmath>

using Engine::Vector3;

namespace {

// Measured in degrees from straight down to either side, so the whole cone is twice as wide.
constexpr float MaxAngle = 60.0f;
constexpr float MaxDistance = 2.0f;
constexpr float Speed = 10.0f;

TEST(SlingAim, ThrowVelocityIsOppositeToThePullAndScalesWithItsLengthUpToTheLongest) {
    struct Row {
        Vector3 pull;
        Vector3 velocity;
    };
    const Row rows[] = {
        {{0, -2, 0}, {0, 10, 0}},    // full pull: straight up at full speed
        {{0, -1, 0}, {0, 5, 0}},     // half a pull: half speed
        {{0, -4, 0}, {0, 10, 0}},    // beyond the longest pull: full speed still
        {{1.5f, -2, 0}, {-6, 8, 0}}, // a 3-4-5 pull beyond the longest: full speed along it
        {{0, 0, 0}, {0, 0, 0}},      // no pull: no direction
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::vector<float>{row.pull.x, row.pull.y}));
        // Speed grows as length / MaxDistance and stops at 1. The pull (1.5, -2) is 2.5 long, so
        // its direction (0.6, -0.8) is reversed and taken at the full 10, giving (-6, 8). A zero
        // pull must give zero, not the result of dividing by its length.
        const Vector3 velocity = Kelmaro::SlingThrowVelocity(row.pull, MaxDistance, Speed);
        EXPECT_FLOAT_EQ(velocity.x, row.velocity.x);
        EXPECT_FLOAT_EQ(velocity.y, row.velocity.y);
        EXPECT_FLOAT_EQ(velocity.z, 0);
    }
}

TEST(SlingAim, APullOutsideTheConeIsProjectedOntoItsEdgeAndAPullTooLongIsShortened) {
    // Builds a pull at an angle from straight down, positive to the right: 0 degrees at length 1
    // is (0, -1).
    const auto atAngle = [](float degrees, float length) {
        const float radians = degrees * float(M_PI) / 180.0f;
        return Vector3(std::sin(radians) * length, -std::cos(radians) * length, 0);
    };
    struct Row {
        const char* what;
        Vector3 pull;
        Vector3 expected;
    };
    // Beyond the cone just the part of the pull along the edge remains, its length times the
    // cosine of the excess. The pull (1, 0) is 30 degrees past the edge, so about 0.866 is left
    // along it, near (0.75, -0.433).
    const Row rows[] = {
        {"inside the cone the pull stays", atAngle(30, 1), atAngle(30, 1)},
        {"10 degrees beyond the right edge keeps the edge, times cos 10", atAngle(70, 1),
         atAngle(60, std::cos(10 * float(M_PI) / 180))},
        {"10 degrees beyond the left edge likewise", atAngle(-70, 1), atAngle(-60, std::cos(10 * float(M_PI) / 180))},
        {"level with the anchor lies at 90 degrees: on the edge, times cos 30",
         {1, 0, 0},
         atAngle(60, std::cos(30 * float(M_PI) / 180))},
        {"too long a pull straight down is cut to the longest", {0, -5, 0}, {0, -2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vector3 clamped = Kelmaro::ClampSlingPull(row.pull, MaxAngle, MaxDistance);
        // Compared with a tolerance because both sides go through sines and cosines that round
        // differently.
        EXPECT_NEAR(clamped.x, row.expected.x, 1e-6f);
        EXPECT_NEAR(clamped.y, row.expected.y, 1e-6f);
    }
}

TEST(SlingAim, TheAmmunitionCountsWhatIsLeftAndMayGoBelowZero) {
    Kelmaro::ShurikenCountComponent count;
    count.PermanentCount = 2;
    count.OneTimeCount = 1;
    count.UsedCount = 2;
    EXPECT_EQ(count.GetTotalAmmoCount(), 3);
    EXPECT_EQ(count.GetNotUsedAmmoCount(), 1);
    EXPECT_FALSE(count.HasUsedAllAmmo());
    // More used than owned: 3 - 4 is -1, and that still has to count as all used, so a test for
    // exactly zero would not do.
    count.UsedCount = 4;
    EXPECT_EQ(count.GetNotUsedAmmoCount(), -1);
    EXPECT_TRUE(count.HasUsedAllAmmo());
}

} // namespace
