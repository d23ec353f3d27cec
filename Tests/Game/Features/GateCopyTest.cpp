#include "_Game/Sources/Features/Interactables/Systems/InteractableSystems.h"

#include <gmock/gmock.h>

using Engine::Vector3;

namespace {

// A shipped bubble's radius; the inner faces of the board's side walls stand at x = -5.0 and 5.0.
constexpr float Radius = 0.36f;
constexpr float Limit = 5.0f - Radius;
// Where a bubble touching a side wall (inner face at 5.0) has its centre.
constexpr float AtWall = 5.0f - Radius;

TEST(GateCopy, ACopyLiesTwoRadiiAwayAlongItsDirectionAndNeverPastASideWall) {
    struct Row {
        const char* what;
        Vector3 bubble;
        Vector3 direction;
        Vector3 expected;
    };
    const Row rows[] = {
        {"in the open it lies two radii away",
         {0, 1, 0},
         {0.6f, 0.8f, 0},
         {0.6f * 2 * Radius, 1 + 0.8f * 2 * Radius, 0}},
        {"the depth of the direction is dropped", {1, 2, 0.5f}, {0, 0, 1}, {1, 2, 0}},
        {"beside the right wall, toward it, it stops short of it", {AtWall, 0, 0}, {1, 0, 0}, {Limit, 0, 0}},
        {"beside the left wall likewise", {-AtWall, 0, 0}, {-1, 0, 0}, {-Limit, 0, 0}},
        {"the height is kept when the side is held",
         {AtWall, 2, 0},
         {0.6f, -0.8f, 0},
         {Limit, 2 - 0.8f * 2 * Radius, 0}},
        {"away from the wall nothing is held", {AtWall, 0, 0}, {-1, 0, 0}, {AtWall - 2 * Radius, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vector3 at = Kelmaro::GateCopyPosition(row.bubble, Radius, row.direction);
        EXPECT_FLOAT_EQ(at.x, row.expected.x);
        EXPECT_FLOAT_EQ(at.y, row.expected.y);
        EXPECT_FLOAT_EQ(at.z, row.expected.z);
    }
}

} // namespace
