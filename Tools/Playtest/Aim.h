#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Playtest {

/// The widest turn of a pull from straight down that the player tries, in radians either way.
constexpr float MaxPullAngle = 0.6f;

/// The pull angle, as `PullSling` takes it, that sends a throw from `from` towards the most targets: each target
/// counts for less the farther it lies from the throw's line, and not at all behind it. Straight up when no target
/// lies ahead.
float AimAt(Engine::Vector2 from, const std::vector<Engine::Vector2>& targets);

} // namespace Playtest
