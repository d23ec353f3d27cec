/*
 * Ends a subsystem only if its start succeeded, and shuts SDL down once no subsystem is left
 * running.
 */
#include "Engine/Host/Sdl/SdlSubsystem.h"

#include <SDL.h>

namespace Engine {

SdlSubsystem::SdlSubsystem(uint32_t flag) : _flag(flag), _isRunning(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (_isRunning) {
        SDL_QuitSubSystem(_flag);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

} // namespace Engine
