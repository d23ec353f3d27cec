/*
 * Runs the application in a real SDL window and checks its shape, drawing, frame pacing and
 * keyboard input. The fixture builds the host first, then the application on top of it, and runs
 * frames until a scene is loaded. The tests drive the frames themselves through RunFrame.
 */
#include "Engine/Host/Application.h"
#include "Engine/Host/SdlHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Engine/Rendering/DriverLeaks.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

using namespace Engine;

namespace {

// These need a display; the build runs them under a virtual one.
class SdlWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            // The skip leaves SetUp at once, but TearDown still runs, so it has to cope with a
            // host and an application that were not made.
            GTEST_SKIP() << "no display";
        }
        // The order matters: the thread limit has to be in the environment before the host creates
        // the graphics context, and the drivers can be pinned only once that has loaded them.
        UseFewRenderingThreads();
        host = std::make_unique<SdlHost>(
            SdlHost::Settings{.organisation = "PlonkyTests", .title = "WindowTest", .dataFolder = data.path()});
        KeepGraphicsDriversLoaded();
        content.Write("Scenes/Window.json", R"({"objects": []})");
        application = std::make_unique<Application>(*host, content.path());
        const AsyncOperation load = Scenes::LoadAsync("Window");
        // The load finishes while frames run, so waiting without running them would not end.
        while (!load.isDone()) {
            application->RunFrame();
        }
        // Done before the camera is created, so that it is made with the loaded scene active.
        Scenes::SetActive(Scenes::Find("Window"));
        const Ref<GameObject> eye = GameObject::Create("Main Camera");
        eye->tag("MainCamera");
        eye->transform()->position({0, 0, -10});
        eye->AddComponent<Camera>([](Camera& made) { made.backgroundColor = {0.2f, 0.4f, 0.6f, 1}; });
    }
    void TearDown() override {
        // The application was built on a reference to the host, so it goes first.
        application.reset();
        host.reset();
    }

    TemporaryFolder content;
    TemporaryFolder data;
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<Application> application;
};

TEST_F(SdlWindow, OpensAPortraitWindowThatDraws) {
    const ScreenInfo screen = host->screen();
    EXPECT_GT(screen.height, screen.width);
    EXPECT_NEAR(static_cast<float>(screen.width) / static_cast<float>(screen.height), 9.0f / 16, 0.01f);
    ASSERT_TRUE(Graphics::hasDevice());

    Bitmap picture;
    Graphics::CaptureScreen(picture);
    ASSERT_EQ(picture.width(), screen.width);
    // The scene holds nothing but a camera, so the middle shows its background. Red and blue
    // differ, which would reveal swapped channels.
    const Color middle = picture.GetPixel(screen.width / 2, screen.height / 2);
    EXPECT_NEAR(middle.r, 0.2f, 0.01f);
    EXPECT_NEAR(middle.b, 0.6f, 0.01f);
}

TEST_F(SdlWindow, KeepsSixtyFramesASecondWithoutSpinning) {
    // One frame runs untimed, so the measurement starts at a frame's end.
    application->RunFrame();
    const double wallStart = host->realTime();
    const std::clock_t cpuStart = std::clock();
    constexpr int Frames = 60;
    for (int frame = 0; frame < Frames; ++frame) {
        application->RunFrame();
    }
    const double wall = host->realTime() - wallStart;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // Sixty frames span at least 59 intervals, about 0.98 seconds. The upper limit of 3 seconds is
    // loose, to allow for a busy machine.
    EXPECT_GE(wall, (Frames - 1) / 60.0);
    EXPECT_LT(wall, Frames / 60.0 * 3);
    // Waiting sleeps; a loop that spun would use a whole core.
    EXPECT_LT(cpu, wall * 0.7);
}

TEST_F(SdlWindow, EscapeIsTheBackKey) {
    // The search finds the window by the title given in SetUp, so the two must match. The call
    // blocks until the key is sent, and fails if the tool is not installed.
    ASSERT_EQ(std::system("xdotool search --sync --name WindowTest windowfocus --sync key Escape"), 0);
    bool pressed = false;
    // Gives the event up to 60 frames to arrive, and stops at the first frame that reports it.
    for (int frame = 0; frame < 60 && !pressed; ++frame) {
        application->RunFrame();
        pressed = Input::wasKeyPressed(Key::Back);
    }
    EXPECT_TRUE(pressed);
}

} // namespace
