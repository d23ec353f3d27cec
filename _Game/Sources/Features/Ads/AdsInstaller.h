#pragma once

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Binds the game's rewarded ads to the publisher's layer.
struct AdsInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
