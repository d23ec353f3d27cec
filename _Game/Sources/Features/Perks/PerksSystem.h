#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Loads and stores the perk and flat-upgrade levels and applies the boosts inside a run, once per rendered frame.
class PerksSystem final : public InjectableFeature {
public:
    explicit PerksSystem(Contexts& contexts);
};

/// Binds the perk service and the flat-upgrade service, one each for the container.
struct PerksInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
