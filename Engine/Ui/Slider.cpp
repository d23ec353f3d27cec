/*
 * Turns a pointer position along a track into a value within a range, and shows it through the
 * fill's amount and the handle's anchors. SetValueWithoutNotify limits the value and updates both;
 * value() calls it and adds the event.
 */
#include "Engine/Ui/Slider.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/Image.h"

namespace Engine {

Slider::Slider() {
    pressedScale = 1;
    disabledColor = Color::White();
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("minValue", _minValue);
    fields.Add("maxValue", _maxValue);
    fields.Add("value", _value);
    fields.Add("wholeNumbers", wholeNumbers);
    fields.Add("fill", fill);
    fields.Add("handle", handle);
}

void Slider::Validate() {
    Control::Validate();
    if (_minValue > _maxValue) {
        throw Error("expected a \"minValue\" no greater than the \"maxValue\"");
    }
}

void Slider::value(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after limiting, so asking for 12 when the value is already at a maximum of 10
    // raises nothing.
    if (_value != before) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN is caught first, because std::clamp would let it through.
    _value = std::isnan(value) ? _minValue : std::clamp(wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
    if (fill) {
        fill->fillAmount = normalizedValue();
    }
    if (handle) {
        handle->SetAnchors({normalizedValue(), handle->anchorMin().y}, {normalizedValue(), handle->anchorMax().y});
    }
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = std::max(minValue, maxValue);
    // Limits the old value to the new range, raises the event if that changed it, and redraws in
    // either case.
    value(_value);
}

void Slider::OnEnable() {
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press jumps to the value under it. The base call comes first, as OnDrag does nothing
    // unless isPressed().
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (isPressed() && IsInteractable()) {
        // The handle's anchors are fractions of its parent, so the pointer is measured along that
        // same rectangle.
        const Ref<RectTransform> track = handle ? handle->parent().As<RectTransform>() : rectTransform();
        const Rect rect = track->rect();
        normalizedValue(InverseLerp(rect.min().x, rect.max().x, Ui::ScreenToLocalPoint(*track, event.position).x));
    }
}

} // namespace Engine
