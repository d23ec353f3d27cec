#include "Tests/Play/PictureTest.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/RectTransform.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

struct ScreenShape {
    int width;
    int height;
};

/// The shipped game drawn for real on a screen of each shape. With PLONKY_SCREENSHOTS set to a folder, the pictures
/// are also saved there, for people to look at.
class MenuScreensTest : public PictureTest<>, public testing::WithParamInterface<ScreenShape> {
protected:
    ScreenInfo pictureScreen() const override { return {GetParam().width, GetParam().height, 400}; }

    std::unique_ptr<Bitmap> Capture(std::string_view screen) const {
        return PictureTest::Capture(fmt::format("{}-{}x{}", screen, GetParam().width, GetParam().height));
    }

    /// A point of that piece of the interface in screen pixels, at a fraction of its width from its left edge and half
    /// way up: the label sits in the middle of a button, its face beside it.
    static Vector2 PointOf(std::string_view path, float across) {
        const Ref<RectTransform> rect = Find(path)->transform().As<RectTransform>();
        const Rect local = rect->rect();
        return Vector2{rect->TransformPoint({local.x + local.width * across, local.center().y, 0})};
    }

    /// The start button's face is green, with more green than red or blue.
    static bool IsButtonGreen(Color colour) { return colour.g > 0.6f && colour.g > colour.r + 0.2f && colour.b < 0.4f; }
};

TEST_P(MenuScreensTest, TheLoadingScreenCoversTheMenuUntilItHasFadedAndThenTheMenuShowsWhole) {
    ASSERT_TRUE(RunUntil([] { return IsLoaded("Loading Screen"); }));
    RunFrames(2);
    const Vector2 start = PointOf("Main Menu/Start Button", 0.15f);
    const Vector2 screen = host->screen().size();
    ASSERT_GT(start.x, 0);
    ASSERT_LT(start.x, screen.x);
    ASSERT_GT(start.y, 0);
    ASSERT_LT(start.y, screen.y) << "the start button lies on the screen";

    const std::unique_ptr<Bitmap> loading = Capture("Loading");
    EXPECT_FALSE(IsButtonGreen(loading->GetPixel(static_cast<int>(start.x), static_cast<int>(start.y))))
        << "the loading screen hides the menu";

    ASSERT_TRUE(RunUntil([this] { return bootsDone > 0; }));
    ASSERT_TRUE(RunUntilLoadingScreenGone());
    RunFrames(2);
    const std::unique_ptr<Bitmap> menu = Capture("MainMenu");
    EXPECT_TRUE(IsButtonGreen(menu->GetPixel(static_cast<int>(start.x), static_cast<int>(start.y))));
    // The sky is stretched over the whole column, so no bare background shows above a tall screen's art.
    const Color corner = menu->GetPixel(static_cast<int>(screen.x / 2), static_cast<int>(screen.y) - 2);
    EXPECT_GT(corner.b, 0.5f) << "the sky reaches the top edge";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreensTest,
                         testing::Values(ScreenShape{540, 960}, ScreenShape{1080, 2340}, ScreenShape{1280, 720}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
