/*
 * Rumbles the first joystick if it accepts the request, and otherwise the first haptic device,
 * which takes one strength instead of two.
 */
#include "Engine/Host/Sdl/SdlMotors.h"

#include "Engine/Core/Math.h"

#include <SDL.h>

namespace Engine {

SdlMotors::SdlMotors()
    : _subsystems(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC),
      _controller(nullptr, &SDL_JoystickClose),
      _motor(nullptr, &SDL_HapticClose) {
    if (!_subsystems) {
        return;
    }
    if (SDL_NumJoysticks() > 0) {
        _controller.reset(SDL_JoystickOpen(0));
    }
    if (SDL_NumHaptics() > 0) {
        _motor.reset(SDL_HapticOpen(0));
    }
    // A device that cannot do simple rumble is dropped, so a set _motor is ready to play.
    if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0) {
        _motor.reset();
    }
}

void SdlMotors::Rumble(float lowFrequency, float highFrequency, float seconds) {
    const auto strength = [](float fraction) { return static_cast<Uint16>(Clamp01(fraction) * SDL_MAX_UINT16); };
    // 0.25 seconds becomes 250; a negative time becomes 0, as the unsigned cast would make it
    // huge.
    const auto milliseconds = static_cast<Uint32>(std::max(RoundToInt(seconds * 1000), 0));
    if (_controller &&
        SDL_JoystickRumble(_controller.get(), strength(lowFrequency), strength(highFrequency), milliseconds) == 0) {
        return;
    }
    if (_motor) {
        SDL_HapticRumblePlay(_motor.get(), Clamp01(std::max(lowFrequency, highFrequency)), milliseconds);
    }
}

} // namespace Engine
