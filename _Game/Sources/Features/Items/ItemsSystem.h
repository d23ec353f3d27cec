#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Fills the run's offers and turns bought items and life steal into changes of the player, once per rendered frame.
class ItemsSystem final : public InjectableFeature {
public:
    explicit ItemsSystem(Contexts& contexts);
};

} // namespace Kelmaro
