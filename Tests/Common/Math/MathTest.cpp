/*
 * Checks the small maths helpers and the debug shapes by comparing them with values worked out by
 * hand. The angle and spline tests call pure functions and need no application. The drawing tests
 * run inside one, because a draw call adds to a list of lines that belongs to it; they draw first,
 * then read that list in drawing order, and have to do so before the next frame empties it.
 */
#include "Engine/Core/PerApplication.h"
#include "Engine/Rendering/DebugLines.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Math/DebugExt.h"
#include "_KelmaroCommon/Scripts/Math/MathUtil.h"
#include "_KelmaroCommon/Scripts/Math/Splines.h"

using namespace Engine;
using Kelmaro::Common::DebugExt;
using Kelmaro::Common::GizmosExt;
using Kelmaro::Common::MathUtil;
using Kelmaro::Common::Splines;

namespace {

// Compares by distance, within 0.00001, and prints the actual vector on failure. Flat vectors are
// passed with z = 0.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_LT(glm::length(actual - expected), 1e-5f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(MathUtil, AnAngleGivesTheUnitVectorCounterClockwiseFromTheXAxis) {
    // About 0.7071, both the cosine and the sine of 45 degrees. The last case goes past a full
    // turn: 450 - 360 = 90 degrees, so it gives (0, 1) again.
    const float half = std::sqrt(0.5f);
    const std::vector<std::pair<float, Vector2>> cases{
        {0, {1, 0}}, {90, {0, 1}}, {180, {-1, 0}}, {-90, {0, -1}}, {45, {half, half}}, {450, {0, 1}},
    };
    for (const auto& [angle, expected] : cases) {
        ExpectNear(Vector3(MathUtil::Vector2FromAngle(angle), 0), Vector3(expected, 0), std::to_string(angle));
    }
}

TEST(Splines, AQuadraticBezierMeetsItsEndsBlendsItsMiddleAndIsNotClamped) {
    // At t = 0 and t = 1 the weights are exactly 1 and 0, so the ends are compared without
    // tolerance.
    EXPECT_EQ(Splines::QuadraticBezier(3.0f, 10.0f, -5.0f, 0), 3.0f);
    EXPECT_EQ(Splines::QuadraticBezier(3.0f, 10.0f, -5.0f, 1), -5.0f);
    // 0.75 + 5 - 1.25 = 4.5: the middle point has twice the weight of either end.
    EXPECT_FLOAT_EQ(Splines::QuadraticBezier(3.0f, 10.0f, -5.0f, 0.5f), 0.25f * 3 + 0.5f * 10 + 0.25f * -5);
    // (1 - t)^2 p0 + 2 t (1 - t) p1 + t^2 p2 at t = 2 and t = -1.
    EXPECT_FLOAT_EQ(Splines::QuadraticBezier(0.0f, 1.0f, 0.0f, 2), -4.0f);
    // Here (1 + 1)^2 * 1 = 4; the line above gives 2 * 2 * (1 - 2) * 1 = -4. Clamping t to 0 and 1
    // would have given 0 and 1.
    EXPECT_FLOAT_EQ(Splines::QuadraticBezier(1.0f, 0.0f, 0.0f, -1), 4.0f);

    const Vector2 a2(0.3f, -7), b2(2, 5), c2(-4, 1.5f);
    EXPECT_EQ(Splines::QuadraticBezier(a2, b2, c2, 0), a2);
    EXPECT_EQ(Splines::QuadraticBezier(a2, b2, c2, 1), c2);
    ExpectNear(Vector3(Splines::QuadraticBezier(a2, b2, c2, 0.5f), 0), Vector3(0.25f * a2 + 0.5f * b2 + 0.25f * c2, 0),
               "2D middle");

    const Vector3 a3(1, 2, 3), b3(-2, 0, 8), c3(5, 5, -1);
    EXPECT_EQ(Splines::QuadraticBezier(a3, b3, c3, 0), a3);
    EXPECT_EQ(Splines::QuadraticBezier(a3, b3, c3, 1), c3);
    ExpectNear(Splines::QuadraticBezier(a3, b3, c3, 0.5f), 0.25f * a3 + 0.5f * b3 + 0.25f * c3, "3D middle");
}

/// The debug lines of the running application, which keeps only the current frame's.
class DebugDrawingTest : public EngineTest {
protected:
    // Hands out a reference, so a caller that keeps it has to be done with the lines before a
    // frame runs.
    static const std::vector<DebugLines::Line>& Lines() { return PerApplication<DebugLines>().lines(); }
};

TEST_F(DebugDrawingTest, ABoxAndACrossAreDrawnEdgeByEdgeInTheirColour) {
    const Color green{0, 1, 0, 1};
    // Centre and full size: half of (4, 2) is (2, 1), so x runs from -1 to 3 and y from 1 to 3, at
    // z = 0.
    DebugExt::DrawBox2D({1, 2}, {4, 2}, green);
    // The 2 is the length of an arm: the lines run from 3 to 7 through the centre at 5, and keep
    // its z of 1.
    DebugExt::DarwCross({5, 5, 1}, 2, Color::Red());
    DebugExt::DrawBox2D({0, 0}, {2, 2});

    const std::vector<DebugLines::Line>& lines = Lines();
    // Four lines for each box and two for the cross.
    ASSERT_EQ(lines.size(), 10u);
    const std::vector<std::pair<Vector3, Vector3>> expected{
        {{-1, 3, 0}, {3, 3, 0}},  // top
        {{-1, 3, 0}, {-1, 1, 0}}, // left
        {{-1, 1, 0}, {3, 1, 0}},  // bottom
        {{3, 3, 0}, {3, 1, 0}},   // right
        {{3, 5, 1}, {7, 5, 1}},   // across
        {{5, 3, 1}, {5, 7, 1}},   // upwards
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        ExpectNear(lines[i].from, expected[i].first, "from of line " + std::to_string(i));
        ExpectNear(lines[i].to, expected[i].second, "to of line " + std::to_string(i));
        EXPECT_EQ(lines[i].color, i < 4 ? green : Color::Red());
    }
    EXPECT_EQ(lines[6].color, Color::White()) << "a box without a colour is white";

    RunFrames();
    EXPECT_TRUE(Lines().empty()) << "lines last one frame";
}

TEST_F(DebugDrawingTest, ACircleIsThirtySegmentsFromTheTopTurningCounterClockwise) {
    const Vector3 origin(2, -1, 0);
    DebugExt::DrawCircle({2, -1}, 3, Color::Red());
    const std::vector<DebugLines::Line>& lines = Lines();
    ASSERT_EQ(lines.size(), 30u);
    ExpectNear(lines[0].from, origin + Vector3(0, 3, 0), "start at the top");
    // Each segment turns 360 / 30 = 12 degrees, so segment 7 ends at 8 * 12 = 96 degrees from the
    // top, at about (-2.98, -0.31) from the centre. The minus before the sine is what makes the
    // turn counter-clockwise.
    ExpectNear(lines[7].to, origin + Vector3(3 * -std::sin(glm::radians(96.0f)), 3 * std::cos(glm::radians(96.0f)), 0),
               "a quarter turn and a bit is on the left");
    for (size_t i = 0; i < lines.size(); ++i) {
        // The remainder joins the last segment to the first, so a ring left open would fail at 29.
        ExpectNear(lines[i].to, lines[(i + 1) % lines.size()].from, "joined at " + std::to_string(i));
        EXPECT_NEAR(glm::length(lines[i].from - origin), 3, 1e-5f);
        EXPECT_EQ(lines[i].color, Color::Red());
    }

    // Start and end are fractions of a turn from the top: 0.25 lies to the left and 0.5 at the
    // bottom. One straight line joins them, so the last line has both ends, and the centre's z of
    // 4 is kept.
    DebugExt::DrawCircleSegment({0, 0, 4}, 2, 0.25f, 0.5f, Color::White());
    ExpectNear(Lines().back().from, {-2, 0, 4}, "a quarter turn");
    ExpectNear(Lines().back().to, {0, -2, 4}, "a half turn");
}

TEST_F(DebugDrawingTest, AGizmoBoxUsesItsColourForItsFourLinesAndRestoresTheGizmoColour) {
    DebugLines& debugLines = PerApplication<DebugLines>();
    const Color previous{0.2f, 0.4f, 0.6f, 1};
    // Set to a colour unlike the box's, so that a colour left behind by the call would show.
    debugLines.gizmoColor = previous;
    const Color blue{0, 0, 1, 1};
    // Half of (2, 4, 6) is (1, 2, 3) around (1, 1, 1). Two of the lines run along x, and the other
    // two cross the sides x = 0 and x = 2 from corner to corner.
    GizmosExt::DrawBox({1, 1, 1}, {2, 4, 6}, blue);

    // The corners (x, y, z) = (2, 3, 4) and (0, -1, -2), and the two that differ from them in x.
    const std::vector<std::pair<Vector3, Vector3>> expected{
        {{0, 3, 4}, {2, 3, 4}},
        {{0, 3, 4}, {0, -1, -2}},
        {{2, -1, -2}, {0, -1, -2}},
        {{2, -1, -2}, {2, 3, 4}},
    };
    const std::vector<DebugLines::Line>& lines = Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ExpectNear(lines[i].from, expected[i].first, "from of line " + std::to_string(i));
        ExpectNear(lines[i].to, expected[i].second, "to of line " + std::to_string(i));
        EXPECT_EQ(lines[i].color, blue);
    }
    EXPECT_EQ(debugLines.gizmoColor, previous);
}

} // namespace
