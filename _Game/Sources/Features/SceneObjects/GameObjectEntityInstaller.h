#pragma once

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Binds one shared instance of every entity processor, and the service that finds them by name.
struct GameObjectEntityInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
