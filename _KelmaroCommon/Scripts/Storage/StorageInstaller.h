#pragma once

namespace Engine {
class Container;
}

namespace Kelmaro::Common {

/// Binds the storage and its auto-save. The container must be able to supply an IApplicationEventService.
struct StorageInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro::Common
