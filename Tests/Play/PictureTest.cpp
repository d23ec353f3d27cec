/*
 * Makes the offscreen host that picture tests draw on, and captures its screen into memory.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Host/OffscreenHost.h"
#include "Engine/Rendering/Graphics.h"

#include <cstdlib>

namespace Pictures {

std::unique_ptr<Engine::HeadlessHost> MakeHost(std::filesystem::path dataFolder, uint64_t seed,
                                               Engine::ScreenInfo screen) {
    UseFewRenderingThreads();
    auto made = std::make_unique<Engine::OffscreenHost>(std::move(dataFolder), seed);
    made->screenInfo = screen;
    return made;
}

std::unique_ptr<Engine::Bitmap> Capture(std::string_view name) {
    auto picture = std::make_unique<Engine::Bitmap>();
    Engine::Graphics::CaptureScreen(*picture);
    // Without the variable getenv gives null and no file is written, so the picture is just
    // returned to the test.
    if (const char* folder = std::getenv("PLONKY_SCREENSHOTS")) {
        picture->SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
    }
    return picture;
}

} // namespace Pictures
