#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Pointer.h"
#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

/// What happens at the ends of a scroll view's content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves its content by drag and wheel, and clips it to its own rectangle. Disabled, it still clips.
class ScrollView final : public UiBehaviour, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void ApplyEffect(UiEffect& effect) const override { effect.clips = true; }
    bool CatchesPointer(Vector2 local) const override;

    /// The content's parent: this object, or one inside it.
    Ref<RectTransform> viewport() const;

    /// 0 shows the content's left or bottom end, and 1 the other. Values beyond those can be set.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    void StopMovement() { _velocity = {}; }

    /// Raised with the normalised position, late in each frame in which the content has moved, whatever moved it.
    Event<Vector2> onValueChanged;
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;

private:
    /// The content's anchored positions at which its far and its near end meet the viewport's.
    struct Travel {
        Vector2 min;
        Vector2 max;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnScroll(const PointerEvent& event) override;

    Travel travel() const;
    Vector2 axes() const { return {horizontal, vertical}; }
    /// How far a position lies beyond the ends, along the axes that scroll.
    Vector2 Overshoot(Vector2 position) const;
    void SetNormalizedPosition(int axis, float value);
    void Coast(float seconds);

    Vector2 _velocity;
    /// From the pointer to the content's position, while it is dragged.
    std::optional<Vector2> _grip;
    Vector2 _lastPosition;
    /// The content's and the viewport's rectangles when it last came to rest.
    std::optional<std::pair<Rect, Rect>> _restingShape;
};

} // namespace Engine
