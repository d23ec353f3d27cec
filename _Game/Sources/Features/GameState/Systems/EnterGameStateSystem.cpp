/*
 * Turns a replacement of the game state component into a call of one hook. Both bases collect on
 * the same matcher; the enter base filters on the current value and the exit base on the previous
 * one, and each hands its hook the other end of the change.
 */
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"

#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

namespace Kelmaro {

EnterGameStateSystem::EnterGameStateSystem(Contexts& contexts, GameState state)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _state(state), _contexts(contexts) {}

bool EnterGameStateSystem::Filter(MetaEntity entity) const {
    return entity.hasGameState() && entity.gameState().current == _state;
}

void EnterGameStateSystem::Execute(std::span<const MetaEntity> entities) {
    // The state is only ever replaced, so one entity holds it.
    OnEnter(entities.front().gameState().previous);
}

ExitGameStateSystem::ExitGameStateSystem(Contexts& contexts, GameState state)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _state(state), _contexts(contexts) {}

bool ExitGameStateSystem::Filter(MetaEntity entity) const {
    // Going from MainMenu to Gameplay passes here for a system built with MainMenu. Setting
    // Gameplay over Gameplay leaves both fields equal, so it passes this filter as well as the
    // enter one.
    return entity.hasGameState() && entity.gameState().previous == _state;
}

void ExitGameStateSystem::Execute(std::span<const MetaEntity> entities) {
    OnExit(entities.front().gameState().current);
}

} // namespace Kelmaro
