#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

/// An on-screen stick: the direction from its centre to the finger that holds it.
class Joystick final : public Control, public IDragHandler {
public:
    Joystick() { pressedScale = 1; }

    void Describe(Fields& fields) override;

    /// Of length 1 at the rim and beyond, and zero while it is not held.
    Vector2 direction() const { return _direction; }
    float horizontal() const { return _direction.x; }
    float vertical() const { return _direction.y; }

    /// Anchored at the centre; it follows the finger as far as the rim.
    Ref<RectTransform> handle;
    /// The fraction of the radius that counts as the centre.
    float deadZone = 0.1f;

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    float radius() const;
    void Tilt(Vector2 tilt);

    Vector2 _direction;
};

} // namespace Engine
