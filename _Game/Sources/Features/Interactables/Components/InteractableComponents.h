#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Entities/IComponent.h"

#include <vector>

namespace Kelmaro {

/// Ids of the shurikens that a gate has already multiplied.
struct AffectedShurikensComponent final : Engine::Entities::IComponent {
    std::vector<int> value;
};

/// A bumper, with the factor it applies to the velocity of a shuriken that hits it.
struct BumperComponent final : Engine::Entities::IComponent {
    float velocityMultiplier = 0.0f;
};

/// A gate that clones what passes through it by its factor.
struct GateMultiplierComponent final : Engine::Entities::IComponent {
    int multiplier = 0;
};

/// The gate's animation is paused.
struct GatePausedComponent final : Engine::Entities::IComponent {};

/// Positions of the gates that a shuriken has passed.
struct GatePositionsComponent final : Engine::Entities::IComponent {
    std::vector<Engine::Vector3> value;
};

/// A bubble or bumper has been hit.
struct HitComponent final : Engine::Entities::IComponent {};

/// A wall that shurikens bounce off.
struct ObstacleComponent final : Engine::Entities::IComponent {};

/// A splitter that splits a shuriken in two.
struct ShurikenSplitterComponent final : Engine::Entities::IComponent {};

/// The gate that spawned this entity, and when.
struct SpawnParentComponent final : Engine::Entities::IComponent {
    int entityID = 0;
    float timestamp = 0.0f;
};

/// Ids of the gates that an entity descends from.
struct SpawnQueueComponent final : Engine::Entities::IComponent {
    std::vector<int> value;
};

} // namespace Kelmaro
