#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

namespace Kelmaro {

class Signal;

/// A raised signal.
struct SignalComponent final : Engine::Entities::IComponent {
    Engine::Ref<Signal> value;
};

} // namespace Kelmaro
