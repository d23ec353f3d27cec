#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Pointer.h"
#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

/// Something to press. Its whole rectangle takes the pointer; it squashes while held and is dimmed while locked.
class Control : public UiBehaviour, public IPressHandler {
public:
    void Describe(Fields& fields) override;
    void ApplyEffect(UiEffect& effect) const override;
    bool CatchesPointer(Vector2 local) const override;

    /// True when it is running and neither it nor a group above it is locked.
    bool IsInteractable() const;
    /// True when it is interactable and a press on its centre would reach it.
    bool IsReachable() const;
    bool isPressed() const { return _isPressed; }

    bool interactable = true;
    /// Tints it, with its children, while `interactable` is off.
    Color disabledColor{0.6f, 0.6f, 0.6f, 1};
    float pressedScale = 0.92f;
    /// How far beyond its rectangle it can be pressed.
    float touchPadding = 0;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// A click that was allowed both when it began and when it ended.
    virtual void OnClicked() {}

private:
    bool _isPressed = false;
    bool _wasPressAccepted = false;
    std::optional<float> _releaseTime;
};

} // namespace Engine
