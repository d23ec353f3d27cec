#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// The player character: its spawn and stats at the start of a run, and its attack turn, once per rendered frame.
class PlayerSystem final : public InjectableFeature {
public:
    explicit PlayerSystem(Contexts& contexts);
};

/// Binds the player service, one for the container.
struct PlayerInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
