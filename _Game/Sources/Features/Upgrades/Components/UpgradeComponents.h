#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// Bought level of the damage upgrade.
struct SimpleUpgradeBaseDamageComponent final : Engine::Entities::IComponent {
    int level = 0;
};

/// Bought level of the maximum-health upgrade.
struct SimpleUpgradeMaxHealthComponent final : Engine::Entities::IComponent {
    int level = 0;
};

} // namespace Kelmaro
