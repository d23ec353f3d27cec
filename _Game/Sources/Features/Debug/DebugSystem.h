#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Systems kept from development; only the reset of the bubble counters has an effect.
class DebugSystem final : public InjectableFeature {
public:
    explicit DebugSystem(Contexts& contexts);
};

} // namespace Kelmaro
