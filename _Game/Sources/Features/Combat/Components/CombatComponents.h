#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// Armor of the player or of an enemy.
struct ArmorComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The player's chance of a critical hit.
struct CritChanceComponent final : Engine::Entities::IComponent {
    float value = 0.0f;
};

/// How much a critical hit adds, as the damage factor less one.
struct CritDamageModifierComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The player's attack bonus.
struct DamageBonusComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Attack damage of the player or of an enemy.
struct DamageComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The chance that an enemy's attack misses the player.
struct EvasionChanceComponent final : Engine::Entities::IComponent {
    float value = 0.0f;
};

/// Share of the dealt damage that comes back as health.
struct LifestealComponent final : Engine::Entities::IComponent {
    float value = 0.0f;
};

/// Asks for the player to be healed from the final damage just dealt.
struct LifestealRequestComponent final : Engine::Entities::IComponent {
    int finalDamage = 0;
};

/// An attack missed because the player dodged it.
struct MissedAttackComponent final : Engine::Entities::IComponent {};

/// Bullets fired per player attack.
struct MultipleAttackComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// An attack animation of the player is due.
struct PlayerAttackComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
