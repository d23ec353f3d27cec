#pragma once

#include "Engine/Host/GraphicsSurface.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/Sdl/SdlSubsystem.h"

#include <memory>

struct SDL_Window;

namespace Engine {

/// A resizable portrait window with its OpenGL ES 3 context.
class SdlWindow final : public GraphicsSurface {
public:
    /// Throws an Error saying what is missing.
    explicit SdlWindow(const std::string& title);

    void MakeCurrent() override;
    bool isShown() const override;
    void Present() override;

    const ScreenInfo& screen() const { return _screen; }
    /// Reads the size and the density again.
    void Measure();
    /// From the system's points, counted from the upper left, to pixels from the lower left.
    Vector2 PointToPixels(Vector2 point) const;
    /// The same for a place given as fractions of the window.
    Vector2 FractionToPixels(Vector2 fraction) const;

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    ScreenInfo _screen;
    Vector2 _sizeInPoints;
};

} // namespace Engine
