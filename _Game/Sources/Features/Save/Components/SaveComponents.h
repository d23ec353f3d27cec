#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// The cloud save has finished.
struct CloudSaveSyncCompletedComponent final : Engine::Entities::IComponent {};

/// Asks for the player's state to be saved.
struct SavePlayerStateRequestComponent final : Engine::Entities::IComponent {};

/// Asks for the settings store to be written to disk.
struct SaveRequestComponent final : Engine::Entities::IComponent {};

} // namespace Kelmaro
