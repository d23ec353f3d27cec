#pragma once

#include "Engine/Host/Sdl/SdlSubsystem.h"

#include <memory>

struct _SDL_Haptic;
struct _SDL_Joystick;

namespace Engine {

/// Whatever can rumble: the first game controller, or else the device's own motor.
class SdlMotors {
public:
    SdlMotors();

    void Rumble(float lowFrequency, float highFrequency, float seconds);

private:
    SdlSubsystem _subsystems;
    std::unique_ptr<_SDL_Joystick, void (*)(_SDL_Joystick*)> _controller;
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> _motor;
};

} // namespace Engine
