#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Loads the worn skin at start-up and stores it whenever it changes.
class SkinSystems final : public InjectableFeature {
public:
    explicit SkinSystems(Contexts& contexts);
};

/// Binds the skin service and makes the skin console commands at once.
struct SkinInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
