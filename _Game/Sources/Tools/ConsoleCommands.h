#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// Debug console commands of the game frame: `ResetGame` wipes every stored setting.
class ConsoleCommands final : public Engine::Behaviour {
public:
    /// Deletes every key of the settings store; the running game keeps its state until the values are next read.
    void ResetGame();

private:
    void Start() override;

    Engine::Injected<Common::IStorageService> _storageService{this};
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
