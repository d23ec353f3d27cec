#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Applies damage, marks and counts the dead, ends the run or offers the revive, and keeps the player's hurt look.
class HealthSystem final : public InjectableFeature {
public:
    explicit HealthSystem(Contexts& contexts);
};

} // namespace Kelmaro
