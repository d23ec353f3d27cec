#pragma once

#include "Engine/Core/Ref.h"

namespace Kelmaro {

class StatusEffectConfig;

/// One status effect on its bearer, with the player turns it has lasted.
struct StatusEffect {
    Engine::Ref<StatusEffectConfig> config;
    int durationCounter = 0;
};

} // namespace Kelmaro
