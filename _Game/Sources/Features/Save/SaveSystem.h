#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Writes the settings store when a feature asks for it.
class SaveSystem final : public InjectableFeature {
public:
    explicit SaveSystem(Contexts& contexts);
};

} // namespace Kelmaro
