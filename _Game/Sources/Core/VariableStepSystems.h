#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// The pipeline that runs once per rendered frame: the frame's gameplay, then the change events, then the cleanup.
class VariableStepSystems final : public InjectableFeature {
public:
    explicit VariableStepSystems(Contexts& contexts);
};

} // namespace Kelmaro
