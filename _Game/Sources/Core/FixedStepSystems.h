#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// The pipeline that runs once per fixed physics step: state, physics and contacts, ending with the input cleanup.
class FixedStepSystems final : public InjectableFeature {
public:
    explicit FixedStepSystems(Contexts& contexts);
};

} // namespace Kelmaro
