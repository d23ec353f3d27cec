/*
 * Carries the game state from start-up to the end of a level. Initialize sets None and waits for
 * the boot to end, and OnBootDone then sets the stored start state. From there on, request
 * entities in the Input context become SetState and SetGameResult calls on the shared service.
 * Entry into GameOver raises a save request in the Meta context.
 */
#include "_Game/Sources/Features/GameState/Systems/GameStateSystems.h"

#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

namespace Kelmaro {

InitGameStateSystem::InitGameStateSystem(Contexts& /*contexts*/) {}

void InitGameStateSystem::Initialize() {
    _gameStateService->SetState(GameState::None);
    // Owned by this system, so a restart that drops the pipelines also drops the subscription.
    BootStrapper::BootDone().Add(this, &InitGameStateSystem::OnBootDone);
}

void InitGameStateSystem::OnBootDone() {
    // None would leave the game on no screen at all.
    const int stored = Common::GetIntWithin(
        *_storageService, GameStateService::StartingGameStateKey, static_cast<int>(GameState::MainMenu),
        static_cast<int>(GameState::MainMenu), static_cast<int>(GameState::GameOver));
    // The cast checks nothing itself. It relies on the bounds given above, MainMenu to GameOver,
    // which are also what limits the states the game may start in.
    _gameStateService->SetState(static_cast<GameState>(stored));
}

GameStateRequestSystem::GameStateRequestSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::GameStateChangeRequest())), _contexts(contexts) {}

void GameStateRequestSystem::Execute(std::span<const InputEntity> entities) {
    for (const InputEntity& request : entities) {
        // Each request replaces the state at once. With Gameplay and then GameOver in one run, the
        // component ends with GameOver as current and Gameplay as previous, so a system that runs
        // later sees only that last step.
        _gameStateService->SetState(request.gameStateChangeRequest().newState);
    }
}

GameResultRequestSystem::GameResultRequestSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::GameResultChangeRequest())), _contexts(contexts) {}

void GameResultRequestSystem::Execute(std::span<const InputEntity> entities) {
    for (const InputEntity& request : entities) {
        // As with states, the last request of a run decides the result that stays.
        _gameStateService->SetGameResult(request.gameResultChangeRequest().newResult);
    }
}

SaveGameOnGameOverSystem::SaveGameOnGameOverSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::GameOver) {}

void SaveGameOnGameOverSystem::OnEnter(GameState /*previous*/) {
    // This only raises a flag; nothing is written to storage here.
    _contexts.meta().flagSaveRequest(true);
}

} // namespace Kelmaro
