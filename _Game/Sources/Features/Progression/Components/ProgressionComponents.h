#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// The character level just reached.
struct CharacterLevelUpComponent final : Engine::Entities::IComponent {
    int level = 0;
};

/// The character's level and its three stat levels.
struct CharacterProgressionComponent final : Engine::Entities::IComponent {
    int characterLevel = 0;
    int attackStatLevel = 0;
    int defenceStatLevel = 0;
    int healthStatLevel = 0;
};

} // namespace Kelmaro
