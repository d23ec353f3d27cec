#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffect.h"

#include <vector>

namespace Kelmaro {

/// The status effects on an entity, in the order they came.
struct StatusEffectsComponent final : Engine::Entities::IComponent {
    std::vector<StatusEffect> value;
};

} // namespace Kelmaro
