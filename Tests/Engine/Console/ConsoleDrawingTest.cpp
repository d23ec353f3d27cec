#include "Engine/Console/DebugConsole.h"
#include "Engine/Rendering/Viewport.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

using namespace Engine;

namespace {

constexpr Color Backdrop{0.2f, 0.6f, 0.3f, 1};

class ConsoleDrawing : public RenderingTest {
protected:
    void SetUp() override {
        width = 540;
        height = 960;
        RenderingTest::SetUp();
        camera->backgroundColor = Backdrop;
    }

    /// Rows, from the top, in which some pixel of the band is light enough to be text.
    static std::vector<int> TextRows(const Bitmap& picture, int fromRow, int toRow) {
        std::vector<int> rows;
        for (int row = fromRow; row < toRow; ++row) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color pixel = picture.GetPixel(x, picture.height() - 1 - row);
                if (pixel.r > 0.5f && pixel.g > 0.5f && pixel.b > 0.5f) {
                    rows.push_back(row);
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(ConsoleDrawing, OpenItCoversTheTopOfTheScreenWithLegibleText) {
    DebugConsole& console = DebugConsole::Install();
    RunFrames();
    EXPECT_TRUE(IsNear(Capture()->GetPixel(width / 2, height - 5), Backdrop)) << "closed, it draws nothing";

    Log::Info("Hello, jumpy world");
    host->PressKey(Key::Console);
    RunFrames(3);
    ASSERT_TRUE(console.isOpen());
    const auto picture = Capture();

    const Color top = picture->GetPixel(width / 2, height - 5);
    EXPECT_FALSE(IsNear(top, Backdrop, 0.2f)) << "a dark panel lies over the game";
    EXPECT_LT(top.r + top.g + top.b, 0.6f);
    EXPECT_TRUE(IsNear(picture->GetPixel(width / 2, height / 4), Backdrop)) << "the lower part still shows the game";

    // The one log line is the only light text near the top; from the tops of its capitals to the feet of its descenders
    // it spans most of the text size.
    const std::vector<int> rows = TextRows(*picture, 0, height / 4);
    ASSERT_FALSE(rows.empty()) << "the log line is drawn";
    const float textPixels = DebugConsole::TextSize * Viewport::density();
    EXPECT_GE(static_cast<float>(rows.back() - rows.front() + 1), 0.65f * textPixels);
    EXPECT_LE(static_cast<float>(rows.back() - rows.front() + 1), 1.1f * textPixels);

    host->PressKey(Key::Console);
    RunFrames(2);
    EXPECT_TRUE(IsNear(Capture()->GetPixel(width / 2, height - 5), Backdrop)) << "closed again, it is gone";
}

} // namespace
