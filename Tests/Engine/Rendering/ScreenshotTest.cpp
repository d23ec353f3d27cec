/*
 * Draws one scene at several window shapes and checks that the whole design area stays in view.
 * Markers in the area's corners show whether anything was cut off, and the space beside the column
 * must be black. The pictures are also saved as PNG files, which can be kept for looking at.
 */
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Rendering/Viewport.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

#include <cstdlib>
#include <fstream>

using namespace Engine;

namespace {

class Screenshots : public RenderingTest {
protected:
    /// Marks the corners of the design area, with a line and text in the middle.
    void BuildScene() {
        camera->backgroundColor = {0.16f, 0.2f, 0.3f, 1};
        // Half the design area in world units. A marker is half a unit wide, so moving its centre
        // in by 0.25 makes its outer edges touch the area's edges.
        const float halfWidth = Viewport::DesignSize.x / Viewport::PixelsPerUnit / 2;
        const float halfHeight = Viewport::DesignSize.y / Viewport::PixelsPerUnit / 2;
        for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}}) {
            AddSprite("Square", {corner.x * (halfWidth - 0.25f), corner.y * (halfHeight - 0.25f), 0},
                      {1, 0.8f, 0.2f, 1});
        }
        AddSprite("Halves", {0, 2.5f, 0}, {});
        GameObject::Create("Line")->AddComponent<LineRenderer>([](LineRenderer& made) {
            made.positions = {{-2, 1, 0}, {0, 1.6f, 0}, {2, 1, 0}};
            made.width = 0.2f;
            made.colorGradient.colorKeys = {{{1, 0.3f, 0.3f, 1}, 0}, {{0.3f, 0.6f, 1, 1}, 1}};
        });
        const Ref<GameObject> title = GameObject::Create("Title");
        title->transform()->position({0, -0.5f, 0});
        title->AddComponent<TextRenderer>([](TextRenderer& made) {
            made.text = "Plonky Hopper";
            made.fontSize = 110;
            made.outlineWidth = 0.08f;
        });
        const Ref<GameObject> caption = GameObject::Create("Caption");
        caption->transform()->position({0, -1.5f, 0});
        caption->AddComponent<TextRenderer>([](TextRenderer& made) {
            // The escapes are the UTF-8 bytes of two Chinese characters, so the picture also shows
            // mixed scripts in one text.
            made.text = "Hop, sling and fight \xE4\xB8\xAD\xE6\x96\x87";
            made.fontSize = 60;
            made.color = {0.9f, 0.95f, 1, 1};
        });
    }
};

TEST_F(Screenshots, KeepTheDesignAreaWholeAtEverySize) {
    BuildScene();
    const char* keep = std::getenv("PLONKY_SCREENSHOT_DIR");
    // Without the variable the pictures go to the test's own data folder.
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : data.path();
    std::filesystem::create_directories(folder);
    // A 9:16 window, a taller one and a landscape one.
    for (const auto& [shotWidth, shotHeight] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shotWidth, shotHeight));
        Resize(shotWidth, shotHeight);
        const auto picture = Capture();
        ASSERT_EQ(picture->width(), shotWidth);
        // Read after the capture, so that it describes the new size.
        const Rect column = Viewport::column();
        // Each corner marker sits a quarter of a unit (50 design pixels) in from the column's corners.
        const float inset = 50 * Viewport::density();
        const float visibleHalfHeight = camera->viewSize().y / 2;
        // The design area reaches 4.8 units up from the middle, and this scales that to pixels. If
        // 5.85 units were visible in a column 2340 high, the top would be at 1170 + 4.8 / 5.85 *
        // 1170 = 2130 and the bottom at 210. When exactly 4.8 units are visible, the area fills
        // the column.
        const float designTop = column.height / 2 + 4.8f / visibleHalfHeight * column.height / 2;
        const float designBottom = column.height - designTop;
        const Color marker{1, 0.8f, 0.2f, 1};
        EXPECT_TRUE(IsNear(At(*picture, {column.x + inset, designBottom + inset}), marker));
        EXPECT_TRUE(IsNear(At(*picture, {column.x + column.width - inset, designTop - inset}), marker));
        // A bar exists only when the column starts inside the picture. The camera's background
        // would fail this check, since its red of 0.16 is beyond the tolerance.
        if (column.x > 2) {
            EXPECT_TRUE(IsNear(At(*picture, {column.x - 2, column.height / 2}), Color::Black()));
        }
        const std::filesystem::path file = folder / fmt::format("scene-{}x{}.png", shotWidth, shotHeight);
        Graphics::SaveScreenshot(file);
        std::ifstream saved(file, std::ios::binary);
        char signature[4] = {};
        saved.read(signature, 4);
        // A PNG file starts with a byte that is not text, followed by these three letters. If the
        // file cannot be read the buffer stays zero and the comparison fails.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    }
}

} // namespace
