#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// Haptic feedback is switched off.
struct HapticDisabledComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
