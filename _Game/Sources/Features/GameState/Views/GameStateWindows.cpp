/*
 * Keeps windows in step with the game state, the sub-state and the level's result. In Start each
 * behaviour finds its Window, registers itself on a Meta entity and closes the window if the value
 * in force is not its own. After that the listener callbacks do the work, until OnDestroy ends the
 * registrations.
 */
#include "_Game/Sources/Features/GameState/Views/GameStateWindows.h"

#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

using Common::GUI::Window;

void GameStateWindow::Describe(Engine::Fields& fields) {
    fields.Add("state", state);
}

void GameStateWindow::Start() {
    _window = RequireComponent<Window>();
    // The windows of a level go with its scene; their registrations must go with them, or every level leaves some.
    _stateListener = ListenToGameState(*_contexts, this);
    MetaContext& meta = _contexts->meta();
    // Before any state has been set there is nothing to compare with, so the window keeps the
    // condition it has in the scene.
    if (meta.hasGameState() && meta.gameState().current != state) {
        _window->Close();
    }
}

void GameStateWindow::OnDestroy() {
    DestroyListener(_stateListener);
}

void GameStateWindow::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    // There is no else branch on purpose of the rule that leaving does not close: a window for
    // Gameplay stays as it is when GameOver arrives, and something else has to close it.
    if (current == state) {
        _window->Open();
    }
}

void GameSubStateWindow::Describe(Engine::Fields& fields) {
    fields.Add("subState", subState);
}

void GameSubStateWindow::Start() {
    _window = RequireComponent<Window>();
    MetaContext& meta = _contexts->meta();
    _subStateListener = meta.CreateEntity();
    _subStateListener.AddAnyGameSubStateListener(Engine::Ref<IAnyGameSubStateListener>(this));
    _stateListener = ListenToGameState(*_contexts, this);
    if (meta.hasGameState() && _gameStateService->CurrentSubState() != subState) {
        _window->Close();
    }
}

void GameSubStateWindow::OnDestroy() {
    // Two interfaces are heard through two separate Meta entities, so both have to be ended here.
    DestroyListener(_subStateListener);
    DestroyListener(_stateListener);
}

void GameSubStateWindow::OnAnyGameSubState(MetaEntity /*entity*/, const GameSubState& current,
                                           const GameSubState& /*previous*/) {
    if (current == subState) {
        _window->Open();
    } else {
        _window->Close();
    }
}

void GameSubStateWindow::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& previous) {
    // Only the step from MainMenu to Gameplay counts as a new level; reaching Gameplay from
    // another state leaves the window alone. The sub-state is not changed here, so a window closed
    // this way opens again only when a sub-state change brings its value.
    if (current == GameState::Gameplay && previous == GameState::MainMenu) {
        _window->Close();
    }
}

void GameResultWindow::Describe(Engine::Fields& fields) {
    fields.Add("result", result);
}

void GameResultWindow::Start() {
    _window = RequireComponent<Window>();
    MetaContext& meta = _contexts->meta();
    _resultListener = meta.CreateEntity();
    _resultListener.AddAnyGameResultListener(Engine::Ref<IAnyGameResultListener>(this));
    // A window for Success closes here if the result in force is Failure. With no result yet it is
    // left as it is, and the first result to arrive decides.
    if (meta.hasGameResult() && meta.gameResult().value != result) {
        _window->Close();
    }
}

void GameResultWindow::OnDestroy() {
    DestroyListener(_resultListener);
}

void GameResultWindow::OnAnyGameResult(MetaEntity /*entity*/, const GameResult& value) {
    if (value == result) {
        _window->Open();
    } else {
        _window->Close();
    }
}

} // namespace Kelmaro
