#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Starts levels, moves them on, fades the board's artwork, takes levels down and keeps the player's progress, in the
/// fixed step.
class DungeonSystems final : public InjectableFeature {
public:
    explicit DungeonSystems(Contexts& contexts);
};

/// Binds the dungeon service, which every later feature may ask where the player stands, also as the views' progress.
struct DungeonInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
