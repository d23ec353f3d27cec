#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

/// A switch that each click flips.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    bool isOn() const { return _isOn; }
    /// Raises `onValueChanged` when that is a change.
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Event<bool> onValueChanged;
    /// Each is active exactly in its state; either may be empty.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;

private:
    void OnEnable() override;
    void OnClicked() override;

    bool _isOn = false;
};

} // namespace Engine
