/*
 * Calls the functions that build image meshes directly, without a canvas or a renderer, and checks
 * the geometry they append to an empty mesh. Small helpers turn the vertices and triangles back
 * into rectangles, areas and cut positions, so that nine-sliced, partly filled and radially filled
 * pictures can be compared with hand-worked numbers. Positions are in pixels and texture
 * coordinates are fractions of the picture, both counted from the lower left.
 */
#include "Engine/Ui/ImageMesh.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// A patch of the mesh: where it lies and which part of the picture it shows, both as position and
// size.
struct Quad {
    Rect rect;
    Rect uv;
};

/// The quads of a mesh made of quads only, as rectangles rounded to a thousandth.
std::vector<Quad> QuadsOf(const UiMesh& mesh) {
    // Rounding makes thirds and sixths comparable with EXPECT_EQ, as 0.333 and 0.167.
    const auto round = [](float value) { return std::round(value * 1000) / 1000; };
    std::vector<Quad> quads;
    // Relies on four vertices per quad, with the lower left corner first and the opposite one
    // third. Written as i + 3 < size, the test also holds for an empty mesh, where subtracting
    // from an unsigned size would wrap around.
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
        const Vertex& low = mesh.vertices[i];
        const Vertex& high = mesh.vertices[i + 2];
        quads.push_back({{round(low.position.x), round(low.position.y), round(high.position.x - low.position.x),
                          round(high.position.y - low.position.y)},
                         {round(low.uv.x), round(low.uv.y), round(high.uv.x - low.uv.x), round(high.uv.y - low.uv.y)}});
    }
    return quads;
}

// Adds up the triangles by half the cross product of two sides. The absolute value makes the
// winding irrelevant, and overlapping triangles count twice, so an area equal to the rectangle's
// speaks against both gaps and overlaps.
float AreaOf(const UiMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position;
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The distinct cut positions along x (axis 0) or y (axis 1), in rising order. Neighbours share an
// edge, so the 18 edges of nine patches come down to 4. The exact comparison of floats works
// because QuadsOf has rounded them.
std::vector<float> Edges(const std::vector<Quad>& quads, int axis) {
    std::vector<float> edges;
    for (const Quad& quad : quads) {
        for (const float edge : {quad.rect.min()[axis], quad.rect.max()[axis]}) {
            if (std::ranges::find(edges, edge) == edges.end()) {
                edges.push_back(edge);
            }
        }
    }
    std::ranges::sort(edges);
    return edges;
}

// Together with the rims below, the picture is cut at 20/60 and 40/60 across and at 10/60 and
// 50/60 up, which gives the 0.333, 0.667, 0.167 and 0.833 in the tests.
constexpr Rect Bar{0, 0, 300, 100};
constexpr Vector2 Picture{60, 60};
/// Left, bottom, right, top.
constexpr Vector4 Rim{20, 10, 20, 10};

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    UiMesh mesh;
    ImageMesh::AddSliced(mesh, Bar, Picture, Rim, 1, DrawList::Whole, Color::White());
    const std::vector<Quad> quads = QuadsOf(mesh);
    ASSERT_EQ(quads.size(), 9u);
    // Two triangles for each of the nine quads, 9 * 6 indices.
    EXPECT_EQ(mesh.indices.size(), 54u);
    EXPECT_THAT(Edges(quads, 0), testing::ElementsAre(0, 20, 280, 300));
    EXPECT_THAT(Edges(quads, 1), testing::ElementsAre(0, 10, 90, 100));
    EXPECT_FLOAT_EQ(AreaOf(mesh), 300 * 100);

    // The lower left corner shows the picture's own corner; the middle shows its middle, stretched.
    EXPECT_EQ(quads[0].rect, (Rect{0, 0, 20, 10}));
    // The quads come row by row from the bottom, left to right, so 0 is the lower left corner, 4
    // the middle and 8 the upper right corner.
    EXPECT_EQ(quads[0].uv, (Rect{0, 0, 0.333f, 0.167f}));
    EXPECT_EQ(quads[4].rect, (Rect{20, 10, 260, 80}));
    EXPECT_EQ(quads[4].uv, (Rect{0.333f, 0.167f, 0.333f, 0.667f}));
    EXPECT_EQ(quads[8].rect, (Rect{280, 90, 20, 10}));
    EXPECT_EQ(quads[8].uv, (Rect{0.667f, 0.833f, 0.333f, 0.167f}));
}

TEST(NineSlice, TheBorderScalesAndShrinksWhenItDoesNotFit) {
    UiMesh doubled;
    // The factor of 2 widens the rims on the bar to 40 and 20, while the bar itself keeps its
    // size.
    ImageMesh::AddSliced(doubled, Bar, Picture, Rim, 2, DrawList::Whole, Color::White());
    EXPECT_THAT(Edges(QuadsOf(doubled), 0), testing::ElementsAre(0, 40, 260, 300));
    EXPECT_THAT(Edges(QuadsOf(doubled), 1), testing::ElementsAre(0, 20, 80, 100));

    // 30 wide for two rims of 20: each gets 15, and the middle column vanishes.
    UiMesh narrow;
    ImageMesh::AddSliced(narrow, {0, 0, 30, 100}, Picture, Rim, 1, DrawList::Whole, Color::White());
    // A column without width adds no quads at all, which leaves two columns of three.
    EXPECT_EQ(QuadsOf(narrow).size(), 6u);
    EXPECT_THAT(Edges(QuadsOf(narrow), 0), testing::ElementsAre(0, 15, 30));
    EXPECT_FLOAT_EQ(AreaOf(narrow), 30 * 100);
}

TEST(NineSlice, AFilledBarCutsThePatchesAndTheirPicture) {
    // The visible part is given in fractions of the bar, so 0.05 of the width is 15 pixels.
    struct Case {
        Rect visible;
        size_t quads;
        float area;
    };
    const Case cases[] = {
        {{0, 0, 0.5f, 1}, 6, 150 * 100},    // the right column is gone, the middle one cut at 150
        {{0, 0, 0.05f, 1}, 3, 15 * 100},    // inside the left rim
        {{0.5f, 0, 0.5f, 1}, 6, 150 * 100}, // filled from the right
        {{0, 0, 1, 0.95f}, 9, 300 * 95},    // the top row cut at 95
        {{0, 0, 0, 1}, 0, 0},
    };
    for (const Case& test : cases) {
        UiMesh mesh;
        ImageMesh::AddSliced(mesh, Bar, Picture, Rim, 1, test.visible, Color::White());
        // An empty part has to leave the mesh empty, not filled with quads of no size.
        EXPECT_EQ(QuadsOf(mesh).size(), test.quads) << test.visible.x << " " << test.visible.width;
        EXPECT_FLOAT_EQ(AreaOf(mesh), test.area) << test.visible.x << " " << test.visible.width;
    }

    UiMesh half;
    ImageMesh::AddSliced(half, Bar, Picture, Rim, 1, {0, 0, 0.5f, 1}, Color::White());
    // The second quad is the middle of the bottom row, cut from 260 to 130 wide because the bar
    // ends at 150.
    const Quad middle = QuadsOf(half)[1];
    EXPECT_EQ(middle.rect, (Rect{20, 0, 130, 10}));
    // Half of the stretched middle: from a third of the picture to half of it.
    EXPECT_EQ(middle.uv, (Rect{0.333f, 0, 0.167f, 0.167f}));

    UiMesh tip;
    ImageMesh::AddSliced(tip, Bar, Picture, Rim, 1, {0, 0, 0.05f, 1}, Color::White());
    // 15 / 20 of the rim's third of the picture is 0.25. The rim is cut off, not squeezed into the
    // space that is left.
    EXPECT_EQ(QuadsOf(tip)[0].uv, (Rect{0, 0, 0.25f, 0.167f})) << "15 of the rim's 20 pixels";
}

TEST(Fill, APlainPartShowsTheSamePartOfThePicture) {
    UiMesh mesh;
    // The part starts a quarter up: 20 + 0.25 * 100 = 45, with a height of 75.
    ImageMesh::AddPart(mesh, {10, 20, 200, 100}, {0, 0.25f, 1, 0.75f}, Color::White());
    ASSERT_EQ(QuadsOf(mesh).size(), 1u);
    EXPECT_EQ(QuadsOf(mesh)[0].rect, (Rect{10, 45, 200, 75}));
    EXPECT_EQ(QuadsOf(mesh)[0].uv, (Rect{0, 0.25f, 1, 0.75f}));
}

TEST(Fill, ARadialFillSweepsClockwiseFromTwelve) {
    constexpr Rect Square{0, 0, 100, 100};
    UiMesh quarter;
    ImageMesh::AddSector(quarter, Square, 0.25f, Color::White());
    // Two triangles that share the centre as their first point: twelve o'clock to the corner, and
    // the corner to three o'clock. The corner needs a point of its own, or the sector would cut it
    // off.
    ASSERT_EQ(quarter.indices.size(), 6u);
    EXPECT_FLOAT_EQ(AreaOf(quarter), 2500);
    const auto pointOf = [](const UiMesh& mesh, size_t index) { return Vector2(mesh.vertices[index].position); };
    EXPECT_EQ(pointOf(quarter, 0), Vector2(50, 50));
    EXPECT_EQ(pointOf(quarter, 1), Vector2(50, 100)) << "twelve o'clock";
    EXPECT_NEAR(pointOf(quarter, 2).x, 100, 1e-3f);
    EXPECT_NEAR(pointOf(quarter, 2).y, 100, 1e-3f);
    EXPECT_NEAR(pointOf(quarter, 3).x, 100, 1e-3f);
    EXPECT_NEAR(pointOf(quarter, 3).y, 50, 1e-3f);

    // 108 degrees: the hand meets the right edge tan(18 degrees) of its half below the middle.
    UiMesh past;
    ImageMesh::AddSector(past, Square, 0.3f, Color::White());
    // Past three o'clock a third triangle is added, whose last point is where the hand meets the
    // edge, at about 50 - 16.25 = 33.75.
    ASSERT_EQ(past.indices.size(), 9u);
    EXPECT_NEAR(pointOf(past, 4).x, 100, 1e-3f);
    EXPECT_NEAR(pointOf(past, 4).y, 50 - 50 * std::tan(Pi / 10), 1e-3f);
    // The picture covers the whole square, so the texture coordinate is the height divided by 100,
    // about 0.3375.
    EXPECT_NEAR(past.vertices[4].uv.y, (50 - 50 * std::tan(Pi / 10)) / 100, 1e-5f);

    const struct {
        float amount;
        float area;
    } sweeps[] = {{0, 0}, {-1, 0}, {0.5f, 5000}, {1, 10000}, {2, 10000}};
    for (const auto& sweep : sweeps) {
        UiMesh mesh;
        ImageMesh::AddSector(mesh, Square, sweep.amount, Color::White());
        EXPECT_NEAR(AreaOf(mesh), sweep.area, 0.01f) << sweep.amount;
    }
}

} // namespace
