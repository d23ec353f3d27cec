#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
} // namespace Engine

namespace Kelmaro {

/// The animator of a fighter's scene object.
struct AnimatorComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Animator> value;
};

/// The scene object that the entity stands for.
struct GameObjectComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::GameObject> instance;
};

/// The entity's identity: the creation index that its context gave it.
struct IdComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// A position: in the world on a Game entity, of the pointer in screen pixels on an Input entity.
struct PositionComponent final : Engine::Entities::IComponent {
    Engine::Vector3 value;
};

/// The position one step earlier.
struct PreviousPositionComponent final : Engine::Entities::IComponent {
    Engine::Vector3 value;
};

/// The transform of the entity's scene object.
struct TransformComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Transform> instance;
};

} // namespace Kelmaro
