#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

class ToggleGroup;

/// A switch that each click flips.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    bool isOn() const { return _isOn; }
    /// Raises `onValueChanged` when that is a change. Switching on turns the others of its group off.
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Ref<ToggleGroup> group() const { return _group; }
    /// Empty takes it out of any group.
    void group(Ref<ToggleGroup> value);

    Event<bool> onValueChanged;
    /// Each is active exactly in its state; either may be empty.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() override;
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its enabled toggles on, and exactly one unless it allows switching all of them off.
class ToggleGroup final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    /// The first one that is on; empty when none is.
    Ref<Toggle> active() const;
    bool AnyTogglesOn() const { return static_cast<bool>(active()); }
    void SetAllTogglesOff();

    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void Start() override;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns the others off once `toggle` has come on.
    void TurnOthersOff(const Toggle& toggle);
    bool MayTurnOff(const Toggle& toggle) const;

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
