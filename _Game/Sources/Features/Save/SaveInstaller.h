#pragma once

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Binds the save service, one for the container.
struct SaveInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
