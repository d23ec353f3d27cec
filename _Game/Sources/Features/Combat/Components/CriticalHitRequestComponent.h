#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

namespace Kelmaro {

/// Tells the views that a critical hit landed on the target.
struct CriticalHitRequestComponent final : Engine::Entities::IComponent {
    GameEntity target;
};

} // namespace Kelmaro
