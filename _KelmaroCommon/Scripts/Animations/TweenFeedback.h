#pragma once

#include "Engine/Tweens/Tween.h"
#include "Engine/Ui/Pointer.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class Button;
class TweenAnimation;
} // namespace Engine

namespace Kelmaro {

/// Shrinks a button a little while it is pressed, and lets it grow back when it is released.
class ButtonTween final : public Behaviour, public IPressHandler {
public:
    static constexpr float PressedScale = 0.9f;
    static constexpr float PressDuration = 0.1f;

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// What shrinks; empty for its own object.
    Ref<Transform> target;
    float scale = 0;
    float duration = 0;
    /// Watches the button on its own object even when a target is set.
    bool hasContainer = false;

private:
    void Awake() override;
    void OnDestroy() override;
    bool IsButtonInteractable() const;

    Ref<Button> _button;
    Tween _tween;
};

/// Plays the tween animation on its object forwards, or back once it has completed, at each Toggle.
class ToggleTween final : public Behaviour {
public:
    void Validate() override;
    void Toggle();

private:
    void DescribeOperations(Operations& operations) override;
    void Awake() override;

    Ref<TweenAnimation> _animation;
};

} // namespace Kelmaro
