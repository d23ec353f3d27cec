#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

#include <vector>

namespace Engine {
class CircleCollider2D;
class Transform;
} // namespace Engine

namespace Kelmaro {

/// The vacuum is pulling this item.
struct BeingPulledComponent final : Engine::Entities::IComponent {};

/// The circle colliders of an absorbable item.
struct CircleColliders2DComponent final : Engine::Entities::IComponent {
    std::vector<Engine::Ref<Engine::CircleCollider2D>> value;
};

/// Density of the dust that an absorbable item gives off.
struct DustParticleComponent final : Engine::Entities::IComponent {
    float density = 0.0f;
};

/// The vacuum is animating this item.
struct InAnimationComponent final : Engine::Entities::IComponent {};

/// The item is inside the container.
struct InContainerComponent final : Engine::Entities::IComponent {};

/// The item is within the vacuum's reach.
struct InRangeComponent final : Engine::Entities::IComponent {};

/// The vacuum can pull this item.
struct PullableComponent final : Engine::Entities::IComponent {};

/// The resource item has been collected.
struct ResourceCollectedComponent final : Engine::Entities::IComponent {};

/// Items vacuumed in the level.
struct TotalVacuumedPerLevelComponent final : Engine::Entities::IComponent {
    int itemCount = 0;
};

/// Marks the vacuum's tube.
struct TubeComponent final : Engine::Entities::IComponent {};

/// The vacuum is switched on.
struct VacuumActiveComponent final : Engine::Entities::IComponent {};

/// How much the vacuum can hold.
struct VacuumCapacityComponent final : Engine::Entities::IComponent {
    int capacity = 0;
};

/// Marks the vacuum.
struct VacuumComponent final : Engine::Entities::IComponent {};

/// The vacuum is full.
struct VacuumFullComponent final : Engine::Entities::IComponent {};

/// Game currency collected at a position.
struct VacuumGameCurrencyCollectedComponent final : Engine::Entities::IComponent {
    int value = 0;
    Engine::Vector3 position;
};

/// Where the vacuum draws items in.
struct VacuumInputComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Transform> instance;
};

/// Where the vacuum lets items out.
struct VacuumOutputComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Transform> value;
};

/// Soft currency collected at a position.
struct VacuumSoftCurrencyCollectedComponent final : Engine::Entities::IComponent {
    int value = 0;
    Engine::Vector3 position;
};

} // namespace Kelmaro
