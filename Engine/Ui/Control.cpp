/*
 * Tracks one press from pointer down to click and turns it into a tint and a scale for the object.
 * A press is accepted only if the control is interactable at pointer down, and a click counts only
 * if it still is at the end. Two flags are needed because pointer up clears the pressed state,
 * while the click that follows still has to know whether its press was accepted.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float ReboundSeconds = 0.25f;

/// How much of the squash is left, from 1 at the release to 0, with one small overshoot on the way.
float SquashLeft(float secondsSinceRelease) {
    // With a pressedScale of 0.92, two thirds of the way through this gives 1/3 * cos(Pi), about
    // -0.33, so the control is drawn at about 1.027 before it settles at 1.
    const float progress = Clamp01(secondsSinceRelease / ReboundSeconds);
    return (1 - progress) * std::cos(progress * 1.5f * Pi);
}

} // namespace

void Control::Describe(Fields& fields) {
    fields.Add("interactable", interactable);
    fields.Add("disabledColor", disabledColor);
    fields.Add("pressedScale", pressedScale).Above(0);
    fields.Add("touchPadding", touchPadding).AtLeast(0);
}

void Control::ApplyEffect(UiEffect& effect) const {
    if (!interactable) {
        effect.tint = effect.tint * disabledColor;
    }
    if (_isPressed) {
        effect.scale *= pressedScale;
    } else if (_releaseTime) {
        effect.scale *= LerpUnclamped(1.0f, pressedScale, SquashLeft(Time::unscaledTime() - *_releaseTime));
    }
}

bool Control::CatchesPointer(Vector2 local) const {
    // Negative insets make Shrink grow the rectangle by the padding on each side.
    const Insets reach{Vector2{-touchPadding}, Vector2{-touchPadding}};
    return reach.Shrink(rectTransform()->rect()).Contains(local);
}

bool Control::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    for (Ref<Transform> level = transform(); level; level = level->parent()) {
        const Ref<CanvasGroup> group = level->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

bool Control::IsReachable() const {
    return IsInteractable() && Ui::IsShown(*gameObject()) &&
           Ui::PressTargetAt(Ui::ScreenCenterOf(*rectTransform())) == gameObject();
}

void Control::OnDisable() {
    // Clearing all three means that a control disabled while held neither clicks nor rebounds once
    // enabled again.
    _isPressed = false;
    _wasPressAccepted = false;
    _releaseTime.reset();
}

void Control::OnPointerDown(const PointerEvent&) {
    _isPressed = IsInteractable();
    _wasPressAccepted = _isPressed;
}

void Control::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_isPressed, false)) {
        _releaseTime = Time::unscaledTime();
    }
}

void Control::OnPointerClick(const PointerEvent&) {
    if (std::exchange(_wasPressAccepted, false) && IsInteractable()) {
        OnClicked();
    }
}

} // namespace Engine
