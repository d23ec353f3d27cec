#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Spawns the waves, plays the enemies' move and attack turns, and hands out what their deaths drop.
class EnemySystem final : public InjectableFeature {
public:
    explicit EnemySystem(Contexts& contexts);
};

} // namespace Kelmaro
