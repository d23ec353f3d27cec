#pragma once

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Binds the game-state service, one for the container.
struct GameStateInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
