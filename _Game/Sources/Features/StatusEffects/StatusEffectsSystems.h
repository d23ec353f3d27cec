#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Ages, applies and combines the status effects on characters, once per player attack turn.
class StatusEffectsSystems final : public InjectableFeature {
public:
    explicit StatusEffectsSystems(Contexts& contexts);
};

} // namespace Kelmaro
