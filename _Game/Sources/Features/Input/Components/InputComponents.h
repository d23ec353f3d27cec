#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Entities/IComponent.h"

#include <vector>

namespace Kelmaro {

/// The pointer's drag direction, its length from 0 to 1.
struct DirectionInputComponent final : Engine::Entities::IComponent {
    Engine::Vector2 value;
};

/// One drag step of the pointer, in inches.
struct DragInputComponent final : Engine::Entities::IComponent {
    Engine::Vector2 value;
};

/// Recent pointer positions, newest first, with the time of the last sample.
struct InputQueueComponent final : Engine::Entities::IComponent {
    std::vector<Engine::Vector3> value;
    float timestamp = 0.0f;
};

/// Direction of the on-screen joystick.
struct JoystickInputComponent final : Engine::Entities::IComponent {
    Engine::Vector2 value;
};

/// The pointer's first button is held.
struct PressedComponent final : Engine::Entities::IComponent {};

/// Marks the entity that holds the pointer's state.
struct ScreenInputComponent final : Engine::Entities::IComponent {};

/// One swipe's direction and strength.
struct SwipeComponent final : Engine::Entities::IComponent {
    Engine::Vector2 direction;
};

} // namespace Kelmaro
