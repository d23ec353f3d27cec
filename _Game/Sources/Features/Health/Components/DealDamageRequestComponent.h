#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

namespace Kelmaro {

/// Asks for the amount to be dealt to the target; a negative amount heals.
struct DealDamageRequestComponent final : Engine::Entities::IComponent {
    GameEntity target;
    int amount = 0;
};

} // namespace Kelmaro
