#include "_Game/Sources/Features/Menu/SlingWaitingForInput.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void SlingWaitingForInput::Awake() {
    // Not at injection: a hint that never wakes, as in a level whose tutorial is done, is never destroyed either, and
    // would leave its registration behind with every level.
    _group = RequireComponent<Engine::CanvasGroup>();
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    MetaContext& meta = _contexts->meta();
    if (meta.hasGameState() && meta.gameState().current == GameState::Gameplay) {
        ListenToTheClock();
    }
}

void SlingWaitingForInput::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                          const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        ListenToTheClock();
    }
}

void SlingWaitingForInput::ListenToTheClock() {
    // The Game context is reset after every level, taking the last registration with it; one left from a level that
    // never went back to the menu is dropped, so the hint hears each change once.
    if (_clockListener.isEnabled()) {
        _clockListener.Destroy();
    }
    _clockListener = _contexts->game().CreateEntity();
    _clockListener.AddAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(this));
    _fade.Kill();
    _group->alpha = 0;
}

void SlingWaitingForInput::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                            const CombatClockState& /*previous*/) {
    _fade.Kill();
    if (current == CombatClockState::ShurikenSpin) {
        const Engine::Ref<Engine::CanvasGroup> group = _group;
        _fade = Engine::Tweens::To(
                    group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 1,
                    FadeInSeconds)
                    .SetDelay(WaitBeforeHint);
    } else {
        _group->alpha = 0;
    }
}

void SlingWaitingForInput::OnDestroy() {
    _fade.Kill();
    if (_stateListener.isEnabled()) {
        _stateListener.Destroy();
    }
    if (_clockListener.isEnabled()) {
        _clockListener.Destroy();
    }
}

} // namespace Kelmaro
