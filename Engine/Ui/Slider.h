#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

class Image;

/// A value in a range, from left to right. A progress bar is one that is not interactable; it is not dimmed.
class Slider final : public Control, public IDragHandler {
public:
    Slider();

    void Describe(Fields& fields) override;
    void Validate() override;

    float value() const { return _value; }
    /// Clamps it to the range, and raises `onValueChanged` when that is a change.
    void value(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void normalizedValue(float fraction) { value(Lerp(_minValue, _maxValue, fraction)); }
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    Event<float> onValueChanged;
    bool wholeNumbers = false;
    /// Its fill amount shows the value.
    Ref<Image> fill;
    /// Travels across its parent's rectangle.
    Ref<RectTransform> handle;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

} // namespace Engine
