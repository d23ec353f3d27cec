/*
 * Assembles the game-state feature from its four systems, adding the start-state system first and
 * handing each the same contexts.
 */
#include "_Game/Sources/Features/GameState/GameStateSystem.h"

#include "_Game/Sources/Features/GameState/Systems/GameStateSystems.h"

namespace Kelmaro {

GameStateSystem::GameStateSystem(Contexts& contexts) : InjectableFeature("GameStateSystem") {
    Add<InitGameStateSystem>(contexts);
    Add<GameStateRequestSystem>(contexts);
    Add<GameResultRequestSystem>(contexts);
    Add<SaveGameOnGameOverSystem>(contexts);
}

} // namespace Kelmaro
