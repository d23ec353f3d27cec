#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

using namespace Engine;

namespace {

/// The interface drawn offscreen on a window a fifth of the design size, so one design pixel is a fifth of a pixel
/// and the middle of the screen is (108, 192).
class UiDrawing : public RenderingTest {
protected:
    /// A scene of these root objects (a JSON list), beside the one that holds the main camera.
    void LoadUi(std::string_view objects) {
        LoadScene(objects);
        RunFrames();
    }

    int ClicksOn(std::string_view path) {
        auto count = std::make_shared<int>(0);
        Find<Button>(path)->onClick.Add([count] { ++*count; });
        clickCounts.push_back(count);
        return static_cast<int>(clickCounts.size()) - 1;
    }

    static constexpr Vector2 Middle{108, 192};
    std::vector<std::shared_ptr<int>> clickCounts;
};

TEST_F(UiDrawing, TheCanvasOfHigherOrderDrawsOnTopAndTakesThePointer) {
    // The canvas made first sorts higher, so that the order of making cannot pass for the sorting.
    LoadUi(R"([
        {"name": "Front", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 2}, "GraphicRaycaster": {}},
         "children": [{"name": "Square", "components": {"RectTransform": {"size": [400, 400]},
                                                       "Image": {"color": "#0000ff"}, "Button": {}}}]},
        {"name": "Back", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 1}, "GraphicRaycaster": {}},
         "children": [{"name": "Square", "components": {"RectTransform": {"anchoredPosition": [200, 0],
                                                                          "size": [400, 400]},
                                                       "Image": {"color": "#ff0000"}, "Button": {}}}]}])");
    const int front = ClicksOn("Front/Square");
    const int back = ClicksOn("Back/Square");
    const Vector2 overlap = Middle + Vector2{20, 0};
    const Vector2 backOnly = Middle + Vector2{60, 0};

    auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, overlap), Blue));
    EXPECT_TRUE(IsNear(At(*picture, Middle - Vector2{30, 0}), Blue));
    EXPECT_TRUE(IsNear(At(*picture, backOnly), Red));
    Tap(overlap);
    EXPECT_EQ(*clickCounts[front], 1);
    EXPECT_EQ(*clickCounts[back], 0);
    Tap(backOnly);
    EXPECT_EQ(*clickCounts[back], 1) << "where only the lower canvas is, it takes the pointer";

    Find<Canvas>("Front")->sortingOrder = 0;
    picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, overlap), Red));
    Tap(overlap);
    EXPECT_EQ(*clickCounts[front], 1);
    EXPECT_EQ(*clickCounts[back], 2);
}

TEST_F(UiDrawing, ParticlesOnACanvasDrawAmongItsGraphics) {
    // Particles 100 design pixels wide on a red backdrop, partly under a later blue sibling; and world particles,
    // whose units on a screen canvas are screen pixels.
    LoadUi(R"([{"name": "Ui", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
        {"name": "Backdrop", "components": {"RectTransform": {"size": [400, 400]}, "Image": {"color": "#ff0000"}}},
        {"name": "Sparks", "components": {"RectTransform": {},
            "ParticleSystem": {"playOnAwake": false, "startSpeed": 0, "startSize": 100, "startLifetime": 10,
                               "startColors": ["#00ff00"]},
            "ParticleGraphic": {}}},
        {"name": "Cover", "components": {"RectTransform": {"anchoredPosition": [50, 0], "size": [100, 100]},
                                         "Image": {"color": "#0000ff"}}},
        {"name": "Drift", "components": {"RectTransform": {"anchoredPosition": [0, 500]},
            "ParticleSystem": {"playOnAwake": false, "startSpeed": 0, "startSize": 20, "startLifetime": 10,
                               "simulationSpace": "World", "startColors": ["#00ff00"]},
            "ParticleGraphic": {}}}]}])");
    Find<ParticleSystem>("Ui/Sparks")->Emit(3);
    Find<ParticleSystem>("Ui/Drift")->Emit(1);
    Find("Ui/Drift")->transform().As<RectTransform>()->anchoredPosition({0, 600});

    const auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, Middle - Vector2{5, 0}), Green)) << "over the backdrop";
    EXPECT_TRUE(IsNear(At(*picture, Middle + Vector2{5, 0}), Blue)) << "under the later sibling";
    EXPECT_TRUE(IsNear(At(*picture, Middle - Vector2{15, 0}), Red)) << "beyond the particles' 20 pixels";
    const Vector2 born = Middle + Vector2{0, 100};
    EXPECT_TRUE(IsNear(At(*picture, born + Vector2{7, 0}), Green)) << "where the world particle was born";
    EXPECT_TRUE(IsNear(At(*picture, born + Vector2{15, 0}), Black));
    EXPECT_TRUE(IsNear(At(*picture, born + Vector2{0, 20}), Black)) << "not where its object went";
}

/// Ink that is near white, and where it lies on the screen.
struct Ink {
    int count = 0;
    Vector2 low{1e9f};
    Vector2 high{-1e9f};
    Vector2 center() const { return (low + high) / 2.0f; }
};

Ink WhiteInk(const Bitmap& picture) {
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color color = picture.GetPixel(x, y);
            if (color.r > 0.5f && color.g > 0.5f && color.b > 0.5f) {
                ++ink.count;
                ink.low = glm::min(ink.low, Vector2{x, y});
                ink.high = glm::max(ink.high, Vector2{x + 1, y + 1});
            }
        }
    }
    return ink;
}

/// A world canvas of 400 by 400 design pixels (2 by 2 units) at (1, -1), with a blue button of 200 by 100 in its
/// middle, over a red sprite that it hides, and a white caption below it.
class WorldCanvas : public UiDrawing {
protected:
    void SetUp() override {
        UiDrawing::SetUp();
        LoadUi(R"([{"name": "Board", "components": {"RectTransform": {"size": [400, 400]},
                                                     "Canvas": {"renderMode": "World", "sortingOrder": 1},
                                                     "GraphicRaycaster": {}}, "children": [
            {"name": "Press", "components": {"RectTransform": {"size": [200, 100]}, "Image": {"color": "#0000ff"},
                                             "Button": {}}},
            {"name": "Caption", "components": {"RectTransform": {"anchoredPosition": [0, -140], "size": [400, 100]},
                                               "Text": {"text": "OOOO", "fontSize": 100, "color": "#ffffff"}}}]}])");
        board = Find("Board")->transform();
        board->position({1, -1, 0});
        board->localScale({0.005f, 0.005f, 1});
        AddSprite("Square", {1, -1, 0}, Red);
        clicks = ClicksOn("Board/Press");
        RunFrames();
    }

    Ref<Transform> board;
    int clicks = 0;
};

TEST_F(WorldCanvas, AButtonIsDrawnAndPressedWhereTheCameraShowsIt) {
    const struct {
        std::string what;
        Vector3 world;
        bool isButton;
    } places[] = {{"its middle", {1, -1, 0}, true},
                  {"near its right end", {1.45f, -0.8f, 0}, true},
                  {"beyond its right end", {1.55f, -1, 0}, false},
                  {"above it", {1, -0.7f, 0}, false}};
    for (const Vector3& cameraAt : {Vector3{0, 0, -10}, Vector3{1.5f, -2, -10}}) {
        camera->transform()->position(cameraAt);
        const auto picture = Capture();
        for (const auto& place : places) {
            SCOPED_TRACE(fmt::format("{} with the camera at ({}, {})", place.what, cameraAt.x, cameraAt.y));
            const Vector2 screen = ToScreen(place.world);
            const int before = *clickCounts[clicks];
            Tap(screen);
            EXPECT_EQ(*clickCounts[clicks] - before, place.isButton ? 1 : 0);
            EXPECT_TRUE(IsNear(At(*picture, screen), place.isButton ? Blue : Black));
        }
    }
}

TEST_F(WorldCanvas, TextDrawsOnTheCanvasWhereTheCameraShowsIt) {
    const Vector3 captionAt{1, -1 - 140 * 0.005f, 0};
    Ink ink = WhiteInk(*Capture());
    // Four letters of 100 design pixels: about 0.5 units high and 1.5 wide, 20 by 60 screen pixels.
    EXPECT_GT(ink.count, 200);
    EXPECT_NEAR(ink.center().x, ToScreen(captionAt).x, 2);
    EXPECT_NEAR(ink.center().y, ToScreen(captionAt).y, 5);
    EXPECT_GT(ink.high.x - ink.low.x, 30);
    EXPECT_LT(ink.high.x - ink.low.x, 80);

    // A unit is 40 screen pixels, so the caption moves 40 pixels right and 40 down.
    camera->transform()->position({-1, 1, -10});
    const Ink moved = WhiteInk(*Capture());
    EXPECT_NEAR(moved.center().x - ink.center().x, 40, 1.5f);
    EXPECT_NEAR(moved.center().y - ink.center().y, -40, 1.5f);
    EXPECT_NEAR(static_cast<float>(moved.count), static_cast<float>(ink.count), ink.count * 0.05f);
}

} // namespace
