/*
 * Gives press feedback on a button and lets a tween animation be flipped between its two ends. The
 * button half builds one paused tween in Awake and reuses it for every press, forwards on pointer
 * down and backwards on pointer up, provided the button is interactable at that moment. The toggle
 * half chooses its direction from whether the animation has completed.
 */
#include "_KelmaroCommon/Scripts/Animations/TweenFeedback.h"

#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"

namespace Kelmaro {

void ButtonTween::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("target", target).Tooltip("What shrinks; empty for this object.");
    fields.Add("scale", scale).Tooltip("Not used: a press always shrinks to nine tenths.");
    fields.Add("duration", duration).Tooltip("Not used: a press always takes a tenth of a second.");
    fields.Add("hasContainer", hasContainer).Tooltip("Watches the button on this object even with a target.");
}

void ButtonTween::Awake() {
    const Ref<Transform> shrunk = target ? target : transform();
    // The tween must outlive its own completion, because later presses replay it; OnDestroy kills
    // it instead.
    _tween = Tweens::Scale(shrunk, PressedScale, PressDuration)
                 .SetEase(Ease::InOutSine)
                 .SetAutoKill(false)
                 .SetOwner(this)
                 .Pause();
    // With a target and no hasContainer the button is sought on the target. If none is found,
    // presses do nothing.
    const Ref<GameObject> watched = hasContainer || !target ? gameObject() : target->gameObject();
    _button = watched->GetComponent<Button>();
}

void ButtonTween::OnDestroy() {
    _tween.Kill();
}

bool ButtonTween::IsButtonInteractable() const {
    return _button && _button->IsInteractable();
}

void ButtonTween::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsButtonInteractable() && _tween) {
        _tween.Restart();
    }
}

void ButtonTween::OnPointerUp(const PointerEvent& /*event*/) {
    if (IsButtonInteractable() && _tween) {
        _tween.PlayBackwards();
    }
}

void ToggleTween::DescribeOperations(Operations& operations) {
    operations.Add("Toggle", [this] { Toggle(); });
}

void ToggleTween::Validate() {
    RequireComponent<TweenAnimation>();
}

void ToggleTween::Awake() {
    _animation = RequireComponent<TweenAnimation>();
}

void ToggleTween::Toggle() {
    // A toggle before completion starts the animation again from the beginning instead of turning
    // it round.
    if (_animation->IsComplete()) {
        _animation->PlayBackwards();
    } else {
        _animation->Restart();
    }
}

} // namespace Kelmaro
