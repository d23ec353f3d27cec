#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Loads and saves the owned currencies, gathers the run's and banks its coins, in the fixed step.
class ResourceSystems final : public InjectableFeature {
public:
    explicit ResourceSystems(Contexts& contexts);
};

/// Binds the currency service and its console commands, which register themselves at once.
struct ResourceInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
