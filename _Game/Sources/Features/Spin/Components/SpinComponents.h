#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// The reels are spinning.
struct SpinningComponent final : Engine::Entities::IComponent {};

/// Asks for the reels to spin.
struct SpinRequestComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
