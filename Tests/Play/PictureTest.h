#pragma once

#include "Tests/Engine/Rendering/DriverLeaks.h"
#include "Tests/Play/GameTest.h"

#include "Engine/Rendering/Bitmap.h"

namespace Pictures {

/// An offscreen host that draws for real on a screen of that shape, with few rendering threads.
std::unique_ptr<Engine::HeadlessHost> MakeHost(std::filesystem::path dataFolder, uint64_t seed,
                                               Engine::ScreenInfo screen);
/// The screen as drawn; with PLONKY_SCREENSHOTS set to a folder, it is also saved there as `name`.png, for people to
/// look at.
std::unique_ptr<Engine::Bitmap> Capture(std::string_view name);

} // namespace Pictures

/// A game test of `Base` whose game is drawn for real on an offscreen host, on the screen the test names.
template <class Base = GameTest>
class PictureTest : public Base {
protected:
    /// The shape and density of the screen drawn on.
    virtual Engine::ScreenInfo pictureScreen() const = 0;

    std::unique_ptr<Engine::HeadlessHost> MakeHost() override {
        return Pictures::MakeHost(this->data.path(), this->seed, pictureScreen());
    }

    void SetUp() override {
        Base::SetUp();
        KeepGraphicsDriversLoaded();
    }

    static std::unique_ptr<Engine::Bitmap> Capture(std::string_view name) { return Pictures::Capture(name); }
};
