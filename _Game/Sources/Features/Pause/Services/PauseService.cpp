#include "_Game/Sources/Features/Pause/Services/PauseService.h"

#include "Engine/Core/Time.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

namespace {

Engine::Tween TimeScaleTween(PauseService& owner, float to, Engine::Ease ease) {
    return Engine::Tweens::To(
               owner, [] { return Engine::Time::timeScale(); }, [](float scale) { Engine::Time::timeScale(scale); }, to,
               PauseService::PauseTweenSeconds)
        .SetEase(ease)
        .SetRealTime()
        .SetAutoKill(false)
        .Pause();
}

} // namespace

void PauseService::Init() {
    _pauseTween = TimeScaleTween(*this, 0.0f, Engine::Ease::OutQuad);
    _unpauseTween = TimeScaleTween(*this, 1.0f, Engine::Ease::InQuad);
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

bool PauseService::IsPaused() const {
    return _contexts->game().isPaused();
}

void PauseService::SetPause(bool value) {
    if (value == IsPaused()) {
        return;
    }
    _contexts->game().isPaused(value);
    if (value) {
        _unpauseTween.Pause();
        _pauseTween.Restart();
    } else {
        _pauseTween.Pause();
        _unpauseTween.Restart();
    }
}

void PauseService::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    // The level's end runs on real time and can come during a pause; outside gameplay no button resumes, and the end
    // screen and the way home need game time.
    if (current != GameState::Gameplay) {
        SetPause(false);
    }
}

void PauseInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<PauseService>().AtOnce();
}

} // namespace Kelmaro
