#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/Timer/Components/TimeMode.h"

#include <functional>

namespace Game::Sources::Features::Timer::Components {

/// A pending callback: when it falls due, on which clock, and what to run then.
struct TimerComponent final : Engine::Entities::IComponent {
    float dueTime = 0.0f;
    TimeMode timeMode = TimeMode::Scaled;
    std::function<void()> callback;
};

} // namespace Game::Sources::Features::Timer::Components
