#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Kelmaro {

/// The transform of the damage particle emitter.
struct DamageParticleEmitterComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Transform> value;
};

/// Current health.
struct HealthComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The entity is dead.
struct KilledComponent final : Engine::Entities::IComponent {};

/// Maximum health.
struct MaxHealthComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// The player has been revived.
struct ReviveComponent final : Engine::Entities::IComponent {};

/// The player has used the one revive.
struct ReviveCounterComponent final : Engine::Entities::IComponent {};

/// Shield points that soak up damage first.
struct ShieldComponent final : Engine::Entities::IComponent {
    int value = 0;
};

} // namespace Kelmaro
