#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// Marks the player's entity.
struct PlayerComponent final : Engine::Entities::IComponent {};

/// The point from which the player's bullets start.
struct VacuumProjectileStartPointComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
