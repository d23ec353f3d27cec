#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Marks the dead, counts the enemies killed and keeps the player's hurt look in step with its health.
class HealthSystem final : public InjectableFeature {
public:
    explicit HealthSystem(Contexts& contexts);
};

} // namespace Kelmaro
