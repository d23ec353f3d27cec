#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Turns the pointer into the screen-input entity that the sling reads.
class InputSystems final : public InjectableFeature {
public:
    explicit InputSystems(Contexts& contexts);
};

} // namespace Kelmaro
