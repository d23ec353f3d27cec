#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// The game is paused.
struct PausedComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
