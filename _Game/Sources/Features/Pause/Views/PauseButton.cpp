/*
 * Connects a UI button to the pause service: Init subscribes OnClick, OnDestroy removes it, and a
 * click asks the service for the opposite of its present state.
 */
#include "_Game/Sources/Features/Pause/Views/PauseButton.h"

#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/Pause/Services/PauseService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void PauseButton::Init() {
    // The guard keeps a repeated Init from subscribing twice, which would make one click pause and
    // resume.
    if (!_button) {
        _button = RequireComponent<Engine::Button>();
        _button->onClick.Add(this, &PauseButton::OnClick);
    }
}

void PauseButton::OnDestroy() {
    if (_button) {
        _button->onClick.Remove(this, &PauseButton::OnClick);
    }
}

void PauseButton::OnClick() {
    MetaContext& meta = _contexts->meta();
    if (meta.hasGameState() && meta.gameState().current == GameState::Gameplay) {
        _pauseService->SetPause(!_pauseService->IsPaused());
    }
}

} // namespace Kelmaro
