/*
 * Draws a small scene offscreen and checks, at chosen world points, the colours of an ordinary
 * captured frame, a screenshot bitmap and a saved PNG. The fixture writes the content, starts the
 * engine and loads a red board with a green square, plus a switched-off interface camera with a
 * blue square. World points go through the main camera to screen pixels, so a check names a place
 * in the scene rather than a pixel. Bitmaps are read through the engine, while PNG files are
 * decoded separately and have their rows turned over.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Host/OffscreenHost.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Tests/Engine/Rendering/DriverLeaks.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Utils/Util.h"

#include <stb/stb_image.h>

#include <fstream>

using namespace Engine;
using namespace Kelmaro::Common;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// A board camera and an interface camera over a few plain squares, drawn offscreen.
class ScreenshotTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }

    std::unique_ptr<HeadlessHost> MakeHost() override {
        UseFewRenderingThreads();
        auto made = std::make_unique<OffscreenHost>(data.path(), seed);
        // The design area's shape, at 40 pixels to the world unit.
        made->screenInfo = {216, 384, 400};
        return made;
    }

    // The project, picture and texture files are written before the base SetUp, so that they are
    // in place when the engine and then the scene ask for them.
    void SetUp() override {
        content.Write("Project.json", R"({"productName": "Test", "layers": ["Default", "UI"]})");
        content.Write("Square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
            <rect width="100" height="100" fill="#ffffff"/></svg>)");
        content.Write("Config/Offscreen.json", R"({"type": "RenderTexture", "width": 64, "height": 64})");
        EngineTest::SetUp();
        KeepGraphicsDriversLoaded();
        // The interface camera is kept out of ordinary frames twice over: it is disabled, and its
        // target is a 64 by 64 texture. It clears nothing, so what was drawn before it stays
        // around the blue square.
        LoadScene(R"([
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": {"Camera": {"backgroundColor": "#ff0000", "cullingMask": ["Default"]}}},
            {"name": "Board Square", "position": [-1.5, 2, 0], "scale": 2,
             "components": {"SpriteRenderer": {"sprite": "Square.svg", "color": "#00ff00"}}},
            {"name": "Gui Camera", "tag": "GUICamera", "position": [0, 0, -10],
             "components": {"Camera": {"enabled": false, "depth": 1, "clearsBackground": false,
                                       "cullingMask": ["UI"], "targetTexture": "Config/Offscreen.json"}}},
            {"name": "Gui Square", "layer": "UI", "position": [1.5, 0, 0], "scale": 2,
             "components": {"SpriteRenderer": {"sprite": "Square.svg", "color": "#0000ff"}}}
        ])");
        RunFrames();
    }

    // The picture must have the screen's size, since the mapped point is used as a pixel index
    // unchanged. With 40 pixels to the unit, {-1.5, 2} lands at about x = 108 - 60 = 48 and y =
    // 192 + 80 = 272, counted from the bottom.
    static Color At(const Bitmap& picture, Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return picture.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    /// The pixel of a PNG file under a world point, the file's rows going from the top down.
    static Color PngAt(const std::filesystem::path& file, Vector3 world) {
        int width = 0;
        int height = 0;
        int channels = 0;
        // Asking for 4 channels gives four bytes a pixel whatever the file holds, which the step
        // of 4 and the alpha read below rely on.
        const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
            stbi_load(file.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
        if (!pixels) {
            throw Error("{} is not a readable PNG.", file.string());
        }
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        // Screen y grows upwards, so y = 272 becomes file row 384 - 1 - 272 = 111, and with x = 48
        // the pixel starts at byte (111 * 216 + 48) * 4 = 96096. The point has to lie in view for
        // the index to stay inside the pixels.
        const stbi_uc* pixel =
            pixels.get() +
            (static_cast<size_t>(height - 1 - static_cast<int>(screen.y)) * width + static_cast<size_t>(screen.x)) * 4;
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    }

    // A colour channel may be off by 0.02, about 5 steps of 255, but alpha must be exactly 1. The
    // actual colour is added to the result for the failure message.
    static testing::AssertionResult IsNear(Color actual, Color expected) {
        const bool near = std::abs(actual.r - expected.r) <= 0.02f && std::abs(actual.g - expected.g) <= 0.02f &&
                          std::abs(actual.b - expected.b) <= 0.02f && actual.a == 1;
        return (near ? testing::AssertionSuccess() : testing::AssertionFailure())
               << fmt::format("({}, {}, {}, {})", actual.r, actual.g, actual.b, actual.a);
    }
};

TEST_F(ScreenshotTest, DrawsTheMainAndInterfaceCamerasInDepthOrder) {
    Bitmap frame;
    // The plain frame comes first as the state to compare with: red at the very place where the
    // screenshot shows the blue square.
    Graphics::CaptureScreen(frame);
    EXPECT_TRUE(IsNear(At(frame, {1.5f, 0, 0}), Red));

    const Ref<Bitmap> shot = Util::Screenshot();
    ASSERT_EQ(shot->width(), 216);
    ASSERT_EQ(shot->height(), 384);
    EXPECT_TRUE(IsNear(At(*shot, {0, 3, 0}), Red));
    EXPECT_TRUE(IsNear(At(*shot, {-1.5f, 2, 0}), Green));
    // This point mirrors the green square's, so a picture upside down would give green here.
    EXPECT_TRUE(IsNear(At(*shot, {-1.5f, -2, 0}), Red)) << "the picture is the right way up";
    EXPECT_TRUE(IsNear(At(*shot, {1.5f, 0, 0}), Blue))
        << "the interface camera draws over the board, switched off or not";
    EXPECT_TRUE(IsNear(At(*shot, {1.5f, 0.6f, 0}), Red)) << "and keeps the board's background";

    // The screenshot had to draw through this camera, yet its switch and its target texture must
    // be afterwards as they were before.
    const Ref<Camera> gui = Find<Camera>("Gui Camera");
    EXPECT_FALSE(gui->enabled());
    EXPECT_EQ(gui->targetTexture, Resources::Load<RenderTexture>("Config/Offscreen.json"));
    Graphics::CaptureScreen(frame);
    EXPECT_TRUE(IsNear(At(frame, {1.5f, 0, 0}), Red)) << "the next frame is as before";
    Resources::Unload(shot);
}

TEST_F(ScreenshotTest, IsSavedAsAPngInTheDataFolder) {
    const std::filesystem::path file = Util::SaveScreenshot("Shots/board.png");
    EXPECT_EQ(file, data.path() / "Shots/board.png");
    std::ifstream saved(file, std::ios::binary);
    // 24 bytes reach to the end of the height: 8 of signature, 8 of chunk length and name, then 4
    // each for width and height.
    std::array<unsigned char, 24> header{};
    saved.read(reinterpret_cast<char*>(header.data()), header.size());
    EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
    // The width and height of the image header, big-endian.
    EXPECT_EQ((header[18] << 8) | header[19], 216);
    // The low two bytes are enough up to 65535: 384 arrives as 1 and 128, which is 1 * 256 + 128.
    EXPECT_EQ((header[22] << 8) | header[23], 384);
    EXPECT_TRUE(IsNear(PngAt(file, {-1.5f, 2, 0}), Green));
    EXPECT_TRUE(IsNear(PngAt(file, {-1.5f, -2, 0}), Red)) << "the file is the right way up";
    EXPECT_TRUE(IsNear(PngAt(file, {1.5f, 0, 0}), Blue));

    // A path that climbs out of the data folder is refused, and the next check looks beside the
    // folder to see that nothing was written before the throw.
    EXPECT_THROW(Util::SaveScreenshot("../board.png"), Error);
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "board.png"));
}

TEST_F(ScreenshotTest, WithoutACameraIsAnError) {
    // Only the tags change and both cameras stay in the scene, so the error has to come from
    // looking them up by tag.
    Find("Main Camera")->tag("Untagged");
    Find("Gui Camera")->tag("Untagged");
    EXPECT_THROW(Util::Screenshot(), Error);
}

} // namespace
