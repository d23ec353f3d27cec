#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Starts the turn clock when play begins and moves it on when a feature asks.
class CombatClockSystem final : public InjectableFeature {
public:
    explicit CombatClockSystem(Contexts& contexts);
};

} // namespace Kelmaro
