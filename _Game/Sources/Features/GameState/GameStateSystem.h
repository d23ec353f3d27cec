#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Sets the start state, applies state and result requests, and saves when a level ends.
class GameStateSystem final : public InjectableFeature {
public:
    explicit GameStateSystem(Contexts& contexts);
};

} // namespace Kelmaro
