/*
 * Connects button clicks to a state change, a request to bank coins, or a tween. The behaviours
 * subscribe their handlers in Awake. The collecting button also listens for game states through an
 * entity of its own, made in Init and destroyed with the button, and the two tween buttons reuse
 * one animation from click to click.
 */
#include "_Game/Sources/Features/Menu/MenuButtons.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void ChangeGameStateButton::Describe(Engine::Fields& fields) {
    fields.Add("button", button).Required();
    fields.Add("state", state);
}

void ChangeGameStateButton::Awake() {
    button->onClick.Add(this, &ChangeGameStateButton::OnClick);
}

void ChangeGameStateButton::OnClick() {
    _gameStateService->SetState(state);
}

void CollectRoundResourcesButton::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void CollectRoundResourcesButton::Awake() {
    _button = RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &CollectRoundResourcesButton::OnClick);
}

void CollectRoundResourcesButton::OnDestroy() {
    // Skips an entity that is not enabled, so nothing is destroyed twice.
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void CollectRoundResourcesButton::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                 const GameState& /*previous*/) {
    // Entering the end of a game arms the button again. Leaving that state does not, so a late tap
    // on the way out still finds the flag set.
    if (current == GameState::GameOver) {
        _hasCollected = false;
    }
}

void CollectRoundResourcesButton::OnClick() {
    // A second tap before the end screen has gone would otherwise bank the same coins again at the next fixed step.
    if (_hasCollected) {
        return;
    }
    _hasCollected = true;
    // The click only creates a request entity; no coins are moved here.
    _contexts->meta().CreateEntity().isCollectRoundResourcesRequest(true);
}

void PlayTweenOnButtonClick::Describe(Engine::Fields& fields) {
    fields.Add("animation", animation).Required();
}

void PlayTweenOnButtonClick::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &PlayTweenOnButtonClick::OnClick);
}

void PlayTweenOnButtonClick::OnEnable() {
    // Hiding and showing the object again does not replay the animation; after the first show only
    // a click does.
    if (!_hasPlayed) {
        _hasPlayed = true;
        animation->Play();
    }
}

void PlayTweenOnButtonClick::OnClick() {
    animation->Restart();
}

void ShakeTargetTransformOnClick::Describe(Engine::Fields& fields) {
    fields.Add("targetTransform", targetTransform).Required();
}

void ShakeTargetTransformOnClick::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &ShakeTargetTransformOnClick::OnClick);
    // Built once and left paused. Without auto-kill off, the tween would be gone after its first
    // run and later clicks would have nothing to restart.
    _shake = Engine::Tweens::PunchRotation(targetTransform, 40, 1, {.vibrato = 10, .elasticity = 1})
                 .SetEase(Engine::Ease::OutQuad)
                 .SetAutoKill(false)
                 .Pause();
}

void ShakeTargetTransformOnClick::OnClick() {
    // A tap in the middle of a shake first puts the transform back to its starting rotation, so
    // quick taps do not add up to a lasting tilt.
    if (_shake.IsPlaying()) {
        _shake.Rewind();
    }
    _shake.Restart();
}

} // namespace Kelmaro
