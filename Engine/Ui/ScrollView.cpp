/*
 * Scrolls by writing the content's anchored position, within the limits that travel() derives from
 * the content and its viewport. During a drag, the content follows the pointer through `_grip`,
 * while LateUpdate measures its velocity. After the release, LateUpdate coasts with that velocity,
 * brings the content back from beyond its ends and lets it rest. It also compares positions
 * between frames, so moves made by other code raise onValueChanged too.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/LayoutQueue.h"

namespace Engine {
namespace {

// Lengths are design pixels, and rates are per second.
constexpr float WheelStep = 140;
// Used as exponents: after one second of coasting, e^-3 or about 5% of the speed is left.
constexpr float Friction = 3;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 25;
constexpr float StoppingSpeed = 10;
constexpr float SnappingDistance = 0.5f;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float ElasticGive = 0.35f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", content).Required();
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.Add("movement", movement);
    fields.Add("inertia", inertia);
}

void ScrollView::Validate() {
    if (!viewport() || !viewport()->IsChildOf(rectTransform())) {
        throw Error("expected \"content\" that lies inside the scroll view, under a RectTransform");
    }
}

bool ScrollView::CatchesPointer(Vector2 local) const {
    return rectTransform()->rect().Contains(local);
}

Ref<RectTransform> ScrollView::viewport() const {
    return content->parent().As<RectTransform>();
}

ScrollView::Travel ScrollView::travel() const {
    const Rect view = viewport()->rect();
    const Vector2 size = content->rect().size() * Vector2(content->localScale());
    // Content smaller than the view counts as filling it, so that its pivot decides where it rests.
    const Vector2 filled = glm::max(size, view.size());
    // The local position at which the anchored position is zero. For a view from -100 to 100 and
    // content 500 high, with pivot and anchors at the top, this is 100; the maximum is then -100 +
    // 500 - 100 = 300 and the minimum 0, where the tops meet.
    const Vector2 anchor = Vector2(content->localPosition()) - content->anchoredPosition();
    const Vector2 max = view.min() + filled * content->pivot() - anchor;
    return {max - (filled - view.size()), max};
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (movement == ScrollMovement::Unrestricted) {
        return {};
    }
    const Travel limits = travel();
    return (position - glm::clamp(position, limits.min, limits.max)) * axes();
}

Vector2 ScrollView::normalizedPosition() const {
    const Travel limits = travel();
    const Vector2 length = limits.max - limits.min;
    // The position falls as the value rises: with limits of 0 and 300, a position of 300 gives 0
    // and a position of 0 gives 1. An axis with no room to move gives 0.
    const Vector2 moved = limits.max - content->anchoredPosition();
    return {length.x > 0 ? moved.x / length.x : 0, length.y > 0 ? moved.y / length.y : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
    // Content that was filled in this frame does not have its size yet.
    PerApplication<LayoutQueue>().Flush();
    const Travel limits = travel();
    Vector2 position = content->anchoredPosition();
    position[axis] = LerpUnclamped(limits.max[axis], limits.min[axis], value);
    content->anchoredPosition(position);
    _velocity[axis] = 0;
}

void ScrollView::OnDisable() {
    _grip.reset();
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vector2 position = content->anchoredPosition();
    // Undoes the resistance that OnDrag applies, so that content caught while springing back does
    // not jump. At 35 beyond the end, the unresisted position is 100 beyond, which OnDrag turns
    // into 35 again.
    const Vector2 unresisted = position + Overshoot(position) * (1 / ElasticGive - 1);
    // Taken from where the pointer was before this movement, so the OnDrag that follows includes
    // it.
    _grip = unresisted - Ui::ScreenToLocalPoint(*viewport(), event.position - event.delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling the view during a drag drops the grip, and the rest of that drag is ignored.
    if (_grip) {
        const Vector2 wanted = Ui::ScreenToLocalPoint(*viewport(), event.position) + *_grip;
        const float resistance = movement == ScrollMovement::Elastic ? 1 - ElasticGive : 1;
        const Vector2 moved = wanted - Overshoot(wanted) * resistance;
        // Mixing by 0 or 1 leaves an axis that does not scroll where it is.
        content->anchoredPosition(glm::mix(content->anchoredPosition(), moved, axes()));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _grip.reset();
    // Content held still beyond its end may already have recorded this shape. Without the reset,
    // LateUpdate would take it to be at rest and never spring it back.
    _restingShape.reset();
    if (!inertia) {
        StopMovement();
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A view that scrolls only sideways also takes the ordinary wheel: y turned up moves the
    // content right, towards its left end.
    const Vector2 notches = vertical ? -event.delta : Vector2{event.delta.y - event.delta.x, 0};
    const Vector2 wanted = content->anchoredPosition() + notches * axes() * WheelStep;
    content->anchoredPosition(wanted - Overshoot(wanted));
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    Vector2 position = content->anchoredPosition() + _velocity * seconds;
    const Vector2 overshoot = Overshoot(position);
    const bool springs = movement == ScrollMovement::Elastic && glm::length(overshoot) > SnappingDistance;
    // The exponential makes the pull independent of the frame rate: two half steps close as much
    // of a gap as one whole step. Within the snapping distance, or when clamped, the whole
    // overshoot goes at once.
    position -= overshoot * (springs ? 1 - std::exp(-SpringRate * seconds) : 1);
    content->anchoredPosition(position);

    for (int axis = 0; axis < 2; ++axis) {
        _velocity[axis] *= std::exp(-(overshoot[axis] != 0 ? 2 * SpringRate : Friction) * seconds);
    }
    if (glm::length(_velocity) < StoppingSpeed) {
        StopMovement();
    }
}

void ScrollView::LateUpdate() {
    const std::pair shape{content->rect(), viewport()->rect()};
    const bool isAtRest = !_grip && _velocity == Vector2{0} && content->anchoredPosition() == _lastPosition;
    // A still position is not enough: a resized content or viewport moves the limits, so Coast
    // must run again.
    if (isAtRest && _restingShape == shape) {
        return;
    }
    const float seconds = Time::unscaledDeltaTime();
    if (!_grip) {
        Coast(seconds);
    } else if (seconds > 0) {
        const Vector2 speed = (content->anchoredPosition() - _lastPosition) / seconds;
        _velocity = Lerp(_velocity, speed, VelocitySmoothing * seconds);
    }
    if (std::exchange(_lastPosition, content->anchoredPosition()) == content->anchoredPosition()) {
        _restingShape = shape;
    } else {
        _restingShape.reset();
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace Engine
