#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Loads the character's progress before the first frame and stores each change, once per rendered frame.
class CharacterProgressionSystem final : public InjectableFeature {
public:
    explicit CharacterProgressionSystem(Contexts& contexts);
};

/// Binds the services of the character's stats and progress, one each for the container.
struct CharacterProgressionInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
