#pragma once

#include "Engine/Entities/IComponent.h"
#include "Engine/Physics/Collision.h"
#include "_Game/Sources/Features/Physics/Components/CollisionEventType.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

namespace Kelmaro {

/// One 2D collision contact between a contact detector's object and an object with a Game entity.
struct Collision2DComponent final : Engine::Entities::IComponent {
    GameEntity detectorEntity;
    GameEntity colliderEntity;
    CollisionEventType eventType = CollisionEventType::Enter;
    Engine::Collision2D collisionData;
};

/// One 3D collision contact between a contact detector's object and an object with a Game entity.
struct CollisionComponent final : Engine::Entities::IComponent {
    GameEntity detectorEntity;
    GameEntity colliderEntity;
    CollisionEventType eventType = CollisionEventType::Enter;
    Engine::Collision collisionData;
};

/// One trigger contact between a contact detector's object and an object with a Game entity.
struct TriggerComponent final : Engine::Entities::IComponent {
    GameEntity detectorEntity;
    GameEntity triggerEntity;
    CollisionEventType eventType = CollisionEventType::Enter;
};

} // namespace Kelmaro
