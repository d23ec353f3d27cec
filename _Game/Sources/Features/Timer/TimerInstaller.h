#pragma once

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Binds the timer service, one for the container.
struct TimerInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
