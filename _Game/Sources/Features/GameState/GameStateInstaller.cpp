/*
 * Registers GameStateService with the injection container, so that other classes can have it
 * injected.
 */
#include "_Game/Sources/Features/GameState/GameStateInstaller.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"

namespace Kelmaro {

void GameStateInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<GameStateService>();
}

} // namespace Kelmaro
