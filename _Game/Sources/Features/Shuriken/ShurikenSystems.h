#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// The sling's spawn, aim, throw and re-arm, the end of the sling phase and its time scale, once per rendered frame.
class ShurikenVariableStepSystem final : public InjectableFeature {
public:
    explicit ShurikenVariableStepSystem(Contexts& contexts);
};

/// What a flying shuriken's contacts do and when a shuriken stops, once per fixed step.
class ShurikenFixedStepSystem final : public InjectableFeature {
public:
    explicit ShurikenFixedStepSystem(Contexts& contexts);
};

} // namespace Kelmaro
