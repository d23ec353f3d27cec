/*
 * Switches that flip on a click, and the groups that make them exclusive. A change goes through
 * `isOn`, which stores and shows the state, tells the listeners and then has the group turn the
 * others off through the same method. A toggle is listed in its group only while it is enabled, so
 * enabling, disabling and changing the group all keep that list up to date.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("isOn", _isOn);
    fields.Add("group", _group);
    fields.Add("whenOn", whenOn);
    fields.Add("whenOff", whenOff);
}

void Toggle::isOn(bool value) {
    if (value == _isOn) {
        return;
    }
    // The state is stored before the event, so listeners read the new value. The group acts after
    // it, so at that moment another toggle of the group may still be on.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
    if (value && _group && isActiveAndEnabled()) {
        _group->TurnOthersOff(*this);
    }
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::ShowState() {
    if (whenOn) {
        whenOn->SetActive(_isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!_isOn);
    }
}

void Toggle::group(Ref<ToggleGroup> value) {
    // A disabled toggle is not listed anywhere; `OnEnable` registers it with whatever group it has
    // by then.
    if (_group && isActiveAndEnabled()) {
        _group->Unregister(*this);
    }
    _group = value;
    if (_group && isActiveAndEnabled()) {
        _group->Register(*this);
    }
}

void Toggle::OnEnable() {
    // `Describe` hands out `_isOn` itself, past the setters, so the two objects are brought in
    // line with it here.
    ShowState();
    if (_group) {
        _group->Register(*this);
    }
}

void Toggle::OnDisable() {
    Control::OnDisable();
    if (_group) {
        _group->Unregister(*this);
    }
}

void Toggle::OnClicked() {
    // Switching on is always allowed. Switching off is refused when this is the group's active
    // toggle and the group must keep one on.
    if (!_isOn || !_group || _group->MayTurnOff(*this)) {
        isOn(!_isOn);
    }
}

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", allowSwitchOff);
}

Ref<Toggle> ToggleGroup::active() const {
    const auto on = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); });
    return on == _toggles.end() ? nullptr : *on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Copied, since a listener may change the group.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle) {
            toggle->isOn(false);
        }
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& listed) { return !listed; });
    // Registering twice must not list a toggle twice.
    if (std::ranges::find(_toggles, Ref<Toggle>(toggle)) != _toggles.end()) {
        return;
    }
    _toggles.emplace_back(toggle);
    // A second one that comes on loses to the one already there.
    if (toggle.isOn() && active() != &toggle) {
        toggle.isOn(false);
    }
}

void ToggleGroup::Start() {
    // Runs after no toggle came on by itself: the first one listed is switched on, and its
    // listeners hear of it.
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty() && _toggles.front()) {
        _toggles.front()->isOn(true);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&toggle](const Ref<Toggle>& listed) { return !listed || listed == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle) {
    for (const Ref<Toggle>& other : std::vector(_toggles)) {
        // Turning one off does not come back here, since only a toggle that comes on calls this.
        if (other && other != &toggle) {
            other->isOn(false);
        }
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    return allowSwitchOff || active() != &toggle;
}

} // namespace Engine
