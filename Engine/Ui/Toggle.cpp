#include "Engine/Ui/Toggle.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("isOn", _isOn);
    fields.Add("whenOn", whenOn);
    fields.Add("whenOff", whenOff);
}

void Toggle::isOn(bool value) {
    if (value != _isOn) {
        SetIsOnWithoutNotify(value);
        onValueChanged.Invoke(value);
    }
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    if (whenOn) {
        whenOn->SetActive(value);
    }
    if (whenOff) {
        whenOff->SetActive(!value);
    }
}

void Toggle::OnEnable() {
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::OnClicked() {
    isOn(!_isOn);
}

} // namespace Engine
