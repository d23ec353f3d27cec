#include "Engine/Host/Sdl/SdlWindow.h"

#include "Engine/Core/Error.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr float PortraitAspect = 9.0f / 16;
constexpr float DesktopDpi = 96;

uint32_t PrepareVideo() {
    if (std::string_view(SDL_GetPlatform()) == "Linux") {
        // Left to itself SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    // Through EGL, the ES context is served by the same library that the renderer links.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL's own handlers let the signal break off a blocking call to the display, which then ends the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    return SDL_INIT_VIDEO;
}

int FittingHeight() {
    SDL_Rect usable{0, 0, 1280, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The rest is room for the title bar.
    const float height = std::min(0.9f * static_cast<float>(usable.h), static_cast<float>(usable.w) / PortraitAspect);
    return std::clamp(RoundToInt(height) / 16 * 16, 320, 1920);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title)
    : _video(PrepareVideo()), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
    if (!_video) {
        throw Error("There is no display to open a window on ({}). Start the game from a desktop session.",
                    SDL_GetError());
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const int height = FittingHeight();
    const int width = RoundToInt(static_cast<float>(height) * PortraitAspect);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        throw Error(
            "OpenGL ES 3 is not available ({}). Install a graphics driver, such as libegl1 and libgl1-mesa-dri.",
            SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
    // A late frame is better shown torn than held for a whole further refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    Measure();
}

void SdlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

bool SdlWindow::isShown() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void SdlWindow::Measure() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    _sizeInPoints = glm::max(points, 1);

    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
    _screen = {std::max(pixels.x, 1), std::max(pixels.y, 1), dpi > 0 ? dpi : DesktopDpi};
}

Vector2 SdlWindow::PointToPixels(Vector2 point) const {
    return FractionToPixels((point + 0.5f) / _sizeInPoints);
}

Vector2 SdlWindow::FractionToPixels(Vector2 fraction) const {
    return Vector2{fraction.x, 1 - fraction.y} * _screen.size();
}

} // namespace Engine
