/*
 * Gives the rest of the game one place to read and change state, sub-state and result, which live
 * as components in the meta context. The Set methods write there at once, while the Request
 * methods only create an entity in the input context for a system to act on. Reads fall back to
 * None when the component is absent.
 */
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"

#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

GameStateService::GameStateService(Contexts& contexts, Common::IStorageService& storage)
    : _contexts(contexts),
      _storage(storage),
      _stateGroupCache(contexts.meta().GetGroup(MetaMatcher::GameState())),
      _subStateGroupCache(contexts.meta().GetGroup(MetaMatcher::GameSubState())) {}

GameState GameStateService::CurrentState() const {
    return _contexts.meta().hasGameState() ? _stateGroupCache.GetSingleEntity().gameState().current : GameState::None;
}

GameState GameStateService::PreviousState() const {
    return _contexts.meta().hasGameState() ? _stateGroupCache.GetSingleEntity().gameState().previous : GameState::None;
}

GameSubState GameStateService::CurrentSubState() const {
    return _contexts.meta().hasGameSubState() ? _subStateGroupCache.GetSingleEntity().gameSubState().current
                                              : GameSubState::None;
}

GameResult GameStateService::CurrentGameResult() const {
    return _contexts.meta().hasGameResult() ? _contexts.meta().gameResult().value : GameResult::None;
}

// The old state is read before the replacement and becomes the previous one: MainMenu to Gameplay
// stores Gameplay with previous MainMenu. Setting the same state twice makes both equal.
void GameStateService::SetState(GameState newState) {
    _contexts.meta().ReplaceGameState(newState, CurrentState());
}

void GameStateService::SetSubState(GameSubState newState) {
    _contexts.meta().ReplaceGameSubState(newState, CurrentSubState());
}

void GameStateService::SetGameResult(GameResult result) {
    _contexts.meta().ReplaceGameResult(result);
}

// Each call makes its own entity, so a second request does not overwrite the first.
void GameStateService::RequestStateChange(GameState newState) {
    _contexts.input().CreateEntity().AddGameStateChangeRequest(newState);
}

void GameStateService::RequestGameResultChange(GameResult newResult) {
    _contexts.input().CreateEntity().AddGameResultChangeRequest(newResult);
}

// Leaves the current state alone and stores the enum's number, such as 2 for Gameplay, so
// renumbering GameState would change what saved values mean.
void GameStateService::SetStartState(GameState newStartState) {
    _storage.SetInt(StartingGameStateKey, static_cast<int>(newStartState));
}

} // namespace Kelmaro
