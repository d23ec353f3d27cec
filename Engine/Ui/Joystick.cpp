/*
 * Turns the finger's offset from the centre into a tilt of length 1 at most while the press is
 * held, and returns to zero on release or disable.
 */
#include "Engine/Ui/Joystick.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("handle", handle);
    fields.Add("deadZone", deadZone).Range(0, 1);
}

float Joystick::radius() const {
    const Rect rect = rectTransform()->rect();
    // At least 1, so that OnDrag never divides by zero.
    return std::max(std::min(rect.width, rect.height) / 2, 1.0f);
}

void Joystick::Tilt(Vector2 tilt) {
    // The dead zone silences only the direction; the handle still follows the finger.
    _direction = glm::length(tilt) > deadZone ? tilt : Vector2{0};
    if (handle) {
        handle->anchoredPosition(tilt * radius());
    }
}

void Joystick::OnDisable() {
    Control::OnDisable();
    Tilt({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // Must come first, since OnDrag ignores the event unless the press was accepted.
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    Tilt({});
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (isPressed()) {
        const Vector2 offset =
            Ui::ScreenToLocalPoint(*rectTransform(), event.position) - rectTransform()->rect().center();
        // With a radius of 50, an offset of 25 gives 0.5 and one of 100 gives 1.
        Tilt(offset / std::max(glm::length(offset), radius()));
    }
}

} // namespace Engine
