#pragma once

#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

/// Counts the knocked-down sounds played.
struct KnockedDownAudioCountComponent final : Engine::Entities::IComponent {
    int value = 0;
};

/// Music is switched on.
struct MusicEnabledComponent final : Engine::Entities::IComponent {};

/// The music volume.
struct MusicVolumeComponent final : Engine::Entities::IComponent {
    float value = 0.0f;
};

/// Sound effects are switched on.
struct SoundEffectsEnabledComponent final : Engine::Entities::IComponent {};

/// The sound-effects volume.
struct SoundEffectsVolumeComponent final : Engine::Entities::IComponent {
    float value = 0.0f;
};

} // namespace Kelmaro
