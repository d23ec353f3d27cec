/*
 * Connects two kinds of button to the game state service. Awake hooks OnClick to the Button on the
 * same object. GameStateButton files a request that GameStateRequestSystem applies when it runs,
 * while GameResultButton sets state and result on the service directly.
 */
#include "_Game/Sources/Features/GameState/Views/GameStateButtons.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"

namespace Kelmaro {

void GameStateButton::Describe(Engine::Fields& fields) {
    fields.Add("dstState", dstState);
}

void GameStateButton::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &GameStateButton::OnClick);
}

void GameStateButton::OnClick() {
    // Setting the same state again would count as a new entry, so a click for the state already in
    // force files no request.
    if (_gameStateService->CurrentState() != dstState) {
        _gameStateService->RequestStateChange(dstState);
    }
}

void GameResultButton::Describe(Engine::Fields& fields) {
    fields.Add("isSuccess", isSuccess);
}

void GameResultButton::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &GameResultButton::OnClick);
}

void GameResultButton::OnClick() {
    // The state goes first, so GameOver is already in force when the result is set.
    _gameStateService->SetState(GameState::GameOver);
    _gameStateService->SetGameResult(isSuccess ? GameResult::Success : GameResult::Failure);
}

} // namespace Kelmaro
