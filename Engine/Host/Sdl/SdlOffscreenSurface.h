#pragma once

#include "Engine/Host/GraphicsSurface.h"
#include "Engine/Host/Sdl/SdlSubsystem.h"

#include <memory>

struct SDL_Window;

namespace Engine {

/// An OpenGL ES 3 context on SDL's offscreen video driver, which needs no display. It never shows a frame.
class SdlOffscreenSurface final : public GraphicsSurface {
public:
    /// Throws an Error saying what is missing.
    SdlOffscreenSurface();

    void MakeCurrent() override;
    bool isShown() const override { return false; }
    void Present() override {}

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
