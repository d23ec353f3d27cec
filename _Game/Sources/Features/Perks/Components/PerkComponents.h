#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

class UpgradeLevel;

/// The perk that the last stat upgrade granted.
struct AddPerkComponent final : Engine::Entities::IComponent {
    Engine::Ref<UpgradeLevel> perk;
};

/// Earned level of the attack-boost perk.
struct AttackBoostLevelComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Earned level of the enemy-health-decrease perk.
struct EnemyHealthDecreaseLevelComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Earned level of the free-reroll perk.
struct FreeRerollLevelComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Earned level of the gold-boost perk.
struct GoldBoostLevelComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Earned level of the health-boost perk.
struct HealthBoostLevelComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The enemy's health has already been lowered by the perk.
struct HealthDecreasedComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
