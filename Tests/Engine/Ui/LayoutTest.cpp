#include "Engine/Ui/LayoutGroups.h"
#include "Tests/Engine/Ui/UiFixture.h"

using namespace Engine;

namespace {

struct Expected {
    std::string path;
    Rect rect;
};

struct LayoutCase {
    int width;
    int height;
    /// The canvas in design pixels: the design width, and as tall as the window's shape makes it.
    Vector2 canvas;
    std::vector<Expected> rects;
};

/// Anchored and stretched rectangles, and groups that place their children, in design pixels from the lower left.
class Layouts : public UiTest, public testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
        UiTest::SetUp();
        LoadCanvas(R"([
            {"name": "TopBar", "components": {"RectTransform": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1],
                "anchoredPosition": [0, -20], "size": [-40, 160]}},
             "children": [{"name": "Coins", "components": {"RectTransform": {"anchor": [1, 0.5],
                "pivot": [1, 0.5], "anchoredPosition": [-10, 0], "size": [300, 100]}}}]},
            {"name": "Panel", "components": {"RectTransform": {"stretch": [100, 200, 100, 400]}}},
            {"name": "Row", "components": {"RectTransform": {"anchor": [0.5, 0], "pivot": [0.5, 0],
                "anchoredPosition": [0, 100], "size": [900, 200]},
                "HorizontalLayoutGroup": {"padding": [20, 10, 20, 10], "spacing": 30, "alignment": [0, 0.5]}},
             "children": [
                {"name": "A", "components": {"RectTransform": {"size": [200, 120]}}},
                {"name": "Hidden", "active": false, "components": {"RectTransform": {"size": [500, 500]}}},
                {"name": "B", "components": {"RectTransform": {"size": [100, 180]}}},
                {"name": "Free", "components": {"RectTransform": {"size": [50, 50]},
                                                "LayoutElement": {"ignoreLayout": true}}}]},
            {"name": "Column", "components": {"RectTransform": {"anchor": [0, 0.5], "pivot": [0, 0.5],
                "size": [300, 0]}, "VerticalLayoutGroup": {"padding": 10, "spacing": 20, "expandWidth": true},
                "ContentSizeFitter": {"fitHeight": true}},
             "children": [
                {"name": "One", "components": {"RectTransform": {"size": [100, 50]}}},
                {"name": "Two", "components": {"RectTransform": {"size": [100, 70]}}}]},
            {"name": "Grid", "components": {"RectTransform": {"anchor": [1, 0], "pivot": [1, 0],
                "size": [350, 0]}, "GridLayoutGroup": {"cellSize": [100, 100], "spacing": [10, 20],
                "padding": [5, 0, 5, 0], "alignment": [0, 1]}, "ContentSizeFitter": {"fitHeight": true}},
             "children": [
                {"name": "G1", "components": {"RectTransform": {}}},
                {"name": "G2", "components": {"RectTransform": {}}},
                {"name": "G3", "components": {"RectTransform": {}}},
                {"name": "G4", "components": {"RectTransform": {}}}]}])");
    }
};

TEST_P(Layouts, RectanglesMatchTheirAnchorsOffsetsAndGroups) {
    const Vector2 canvas = Find("Ui")->transform().As<RectTransform>()->rect().size();
    EXPECT_EQ(canvas, GetParam().canvas);
    for (const Expected& expected : GetParam().rects) {
        const Rect actual = DesignRectOf(expected.path);
        EXPECT_NEAR(actual.x, expected.rect.x, 1e-3f) << expected.path;
        EXPECT_NEAR(actual.y, expected.rect.y, 1e-3f) << expected.path;
        EXPECT_NEAR(actual.width, expected.rect.width, 1e-3f) << expected.path;
        EXPECT_NEAR(actual.height, expected.rect.height, 1e-3f) << expected.path;
    }
}

TEST_P(Layouts, ChangesAreLaidOutBeforeTheNextFrameIsDrawnOrAtOnceWhenAsked) {
    const Ref<RectTransform> two = Find("Ui/Column/Two")->transform().As<RectTransform>();
    two->sizeDelta({100, 170});
    const Ref<RectTransform> column = Find("Ui/Column")->transform().As<RectTransform>();
    column->RebuildLayout();
    EXPECT_FLOAT_EQ(column->rect().height, 10 + 50 + 20 + 170 + 10);

    RectTransform::Create("Three", column)->sizeDelta({100, 40});
    RunFrames();
    EXPECT_FLOAT_EQ(column->rect().height, 10 + 50 + 20 + 170 + 20 + 40 + 10) << "a new child is laid out";
    Find("Ui/Column/One")->SetActive(false);
    RunFrames();
    EXPECT_FLOAT_EQ(column->rect().height, 10 + 170 + 20 + 40 + 10) << "an inactive one takes no room";
}

std::vector<Expected> RectsFor(Vector2 canvas) {
    const float top = canvas.y;
    const float middle = canvas.y / 2;
    const float right = canvas.x;
    return {
        {"Ui/TopBar", {20, top - 180, 1040, 160}},
        {"Ui/TopBar/Coins", {20 + 1040 - 10 - 300, top - 180 + 30, 300, 100}},
        {"Ui/Panel", {100, 200, 880, top - 600}},
        // The row: 900 wide from x = 90; children from the left padding, centred in the height between paddings.
        {"Ui/Row/A", {90 + 20, 100 + 40, 200, 120}},
        {"Ui/Row/B", {90 + 20 + 200 + 30, 100 + 10, 100, 180}},
        // A column of one above two, each as wide as the column inside its padding, sized to fit.
        {"Ui/Column", {0, middle - 80, 300, 160}},
        {"Ui/Column/One", {10, middle + 80 - 10 - 50, 280, 50}},
        {"Ui/Column/Two", {10, middle - 80 + 10, 280, 70}},
        // Three cells fit across 340: two rows, filled from the top left.
        {"Ui/Grid", {right - 350, 0, 350, 220}},
        {"Ui/Grid/G1", {right - 350 + 5, 120, 100, 100}},
        {"Ui/Grid/G3", {right - 350 + 5 + 220, 120, 100, 100}},
        {"Ui/Grid/G4", {right - 350 + 5, 0, 100, 100}},
    };
}

INSTANTIATE_TEST_SUITE_P(Screens, Layouts,
                         testing::Values(LayoutCase{1080, 1920, {1080, 1920}, RectsFor({1080, 1920})},
                                         LayoutCase{540, 1200, {1080, 2400}, RectsFor({1080, 2400})},
                                         LayoutCase{2000, 1920, {1080, 1920}, RectsFor({1080, 1920})}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
