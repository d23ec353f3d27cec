#pragma once

namespace Game::Sources::Features::Timer::Components {

/// The clock that a timer runs on.
enum class TimeMode {
    Scaled = 0,     ///< The game time, which follows the time scale.
    Unscaled = 1,   ///< Frame time that ignores the time scale.
    Simulation = 2, ///< Real time since start-up.
};

} // namespace Game::Sources::Features::Timer::Components
