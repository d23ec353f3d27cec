#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmar {

/// Damage bubbles collected.
struct DamageBubblesCollectedComponent final : Engine::Entities::IComponent {
    int count = 0;
};

/// Health bubbles collected.
struct HealthBubblesCollectedComponent final : Engine::Entities::IComponent {
    int count = 0;
};

} // namespace Kelmar
