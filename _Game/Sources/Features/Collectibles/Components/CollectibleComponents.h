#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// The entity has been collected.
struct CollectedComponent final : Engine::Entities::IComponent {};

/// The entity can be collected.
struct CollectibleComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
