#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmar {

/// Counts the damage bubbles collected.
struct DamageBubblesCollectedComponent final : Engine::Entities::IComponent {
    int count = 0;
};

/// Counts the health bubbles collected.
struct HealthBubblesCollectedComponent final : Engine::Entities::IComponent {
    int count = 0;
};

} // namespace Kelmar
