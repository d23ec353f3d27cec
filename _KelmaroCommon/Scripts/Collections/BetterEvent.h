#pragma once

#include "Engine/Core/Event.h"

namespace Kelmaro::Common {

/// The framework's multicast callback: `BetterEvent<>` without an argument, `BetterEvent<bool>` with one.
template <class... Args>
using BetterEvent = Engine::Event<Args...>;

} // namespace Kelmaro::Common
