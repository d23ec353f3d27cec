#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Engine {
class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
} // namespace Engine

namespace Kelmaro {

/// The 2D collider of the entity's scene object.
struct Collider2DComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Collider2D> value;
};

/// The 3D collider of the entity's scene object.
struct ColliderComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Collider> value;
};

/// The 2D rigid body of the entity's scene object.
struct Rigidbody2DComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Rigidbody2D> value;
};

/// The 3D rigid body of the entity's scene object.
struct RigidBodyComponent final : Engine::Entities::IComponent {
    Engine::Ref<Engine::Rigidbody> value;
};

/// Rotation of the entity's 3D body.
struct RotationComponent final : Engine::Entities::IComponent {
    Engine::Quaternion value;
};

/// Velocity of a moving body.
struct VelocityComponent final : Engine::Entities::IComponent {
    Engine::Vector3 value;
};

} // namespace Kelmaro
