/*
 * Creates a hidden 16 by 16 window solely to hold an OpenGL ES 3 context. Construction leaves both
 * in place or throws, so MakeCurrent has no null case.
 */
#include "Engine/Host/Sdl/SdlOffscreenSurface.h"

#include "Engine/Core/Error.h"

#include <SDL.h>

namespace Engine {
namespace {

uint32_t PrepareOffscreenVideo() {
    // This must run before _video starts, because SDL chooses its driver then. Override priority
    // also beats an SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_INIT_VIDEO;
}

} // namespace

SdlOffscreenSurface::SdlOffscreenSurface()
    : _video(PrepareOffscreenVideo()), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
    // A later window in the same process picks its own driver again.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_video) {
        throw Error("Drawing without a display needs SDL's offscreen video driver ({}).", SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    _window.reset(SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    // A failed window ends here too, since _context then stays null.
    if (!_context) {
        throw Error("OpenGL ES 3 is not available ({}). Install an EGL driver, such as libegl1 and libgl1-mesa-dri.",
                    SDL_GetError());
    }
}

void SdlOffscreenSurface::MakeCurrent() {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

} // namespace Engine
