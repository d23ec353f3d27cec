/*
 * Derives a rectangle and a local position from the parent's rectangle, the anchors, the pivot,
 * the anchored position and the size delta. Setters store their value and call Refresh, which goes
 * on to the children when the rectangle has changed. A local position that is set directly is
 * turned back into an anchored position instead. A changed rectangle also queues the outermost
 * layout that it takes part in.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Content/ContentNode.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/LayoutQueue.h"

namespace Engine {
namespace {

/// Four numbers as two points; a shorter form gives the same point twice.
std::pair<Vector2, Vector2> ReadCorners(const ContentNode& node) {
    if (node.IsList() && node.Elements().size() > 2) {
        const Vector4 four = node.AsVector4();
        return {{four.x, four.y}, {four.z, four.w}};
    }
    return {node.AsVector2(), node.AsVector2()};
}

} // namespace

void Insets::Read(const ContentNode& node) {
    std::tie(low, high) = ReadCorners(node);
}

Rect Insets::Shrink(Rect rect) const {
    return {rect.x + low.x, rect.y + low.y, rect.width - low.x - high.x, rect.height - low.y - high.y};
}

void RectTransform::Anchors::Read(const ContentNode& node) {
    std::tie(min, max) = ReadCorners(node);
    if (min.x > max.x || min.y > max.y) {
        node.Expected("[minX, minY, maxX, maxY] with no minimum above its maximum");
    }
}

void RectTransform::Margins::Read(const ContentNode& node) {
    insets.reset();
    if (!node.IsNull()) {
        insets.emplace().Read(node);
    }
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
    return GameObject::Create(std::move(name), parent, &ObjectTypeOf<RectTransform>())->transform().As<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    fields.Add("anchor", _anchors);
    fields.Add("pivot", _pivot);
    fields.Add("anchoredPosition", _anchoredPosition);
    fields.Add("size", _sizeDelta);
    fields.Add("margins", _margins);
    fields.Add("stretch", _stretch);
}

void RectTransform::Validate() {
    // `stretch` is shorthand for anchors at the parent's corners plus margins, so it replaces both
    // and then takes the same path as `margins`.
    if (_stretch.insets) {
        _anchors = {Vector2{0}, Vector2{1}};
        _margins = _stretch;
    }
    if (const std::optional<Insets> margins = _margins.insets) {
        if (_anchors.min == _anchors.max) {
            throw Error("expected an \"anchor\" that stretches, for the \"margins\" to apply to");
        }
        for (int axis = 0; axis < 2; ++axis) {
            // Margins apply just to the axes that stretch. With 10 and 30, a pivot of 0.5 and a
            // parent 200 wide, the size delta is -40 and the position moves by 10 - 20 = -10: the
            // width is 160, from 10 to 170 across the parent.
            if (_anchors.min[axis] != _anchors.max[axis]) {
                _sizeDelta[axis] = -margins->low[axis] - margins->high[axis];
                _anchoredPosition[axis] += margins->low[axis] + _sizeDelta[axis] * _pivot[axis];
            }
        }
    }
    // Emptied once converted, since validating again would add the margins to the position a
    // second time.
    _margins = {};
    _stretch = {};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchors = {min, max};
    Refresh();
}

void RectTransform::pivot(Vector2 value) {
    _pivot = value;
    Refresh();
}

void RectTransform::anchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    Refresh();
}

void RectTransform::sizeDelta(Vector2 value) {
    _sizeDelta = value;
    Refresh();
}

void RectTransform::SetSize(int axis, float length) {
    // The anchors already contribute their span: for a length of 150 over a span of 200, the delta
    // is -50.
    _sizeDelta[axis] = length - anchorSpan().size()[axis];
    Refresh();
}

Vector3 RectTransform::worldCenter() const {
    return TransformPoint({_rect.center(), 0});
}

RectTransform* RectTransform::parentRectTransform() const {
    return dynamic_cast<RectTransform*>(parent().get());
}

// The part of the parent's rectangle between the anchors, in the parent's space. Without a
// RectTransform above, the frame is empty and the anchors have no effect.
Rect RectTransform::anchorSpan() const {
    const RectTransform* above = parentRectTransform();
    const Rect frame = above ? above->_rect : Rect{};
    const Vector2 corner = frame.min() + frame.size() * _anchors.min;
    const Vector2 size = frame.size() * (_anchors.max - _anchors.min);
    return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::Refresh() {
    const Rect span = anchorSpan();
    StoreLocalPosition({span.min() + span.size() * _pivot + _anchoredPosition, localPosition().z});

    const Vector2 size = span.size() + _sizeDelta;
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle and not on where it sits, so a mere move stops here,
    // without a walk down the tree or a new layout.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    MarkLayoutForRebuild();
    for (const auto& child : gameObject()->children()) {
        if (auto* below = dynamic_cast<RectTransform*>(child->transform().get())) {
            below->Refresh();
        }
    }
}

// The inverse of the position step in Refresh. With a span that starts at -100 and has no width, a
// local x of -70 becomes an anchored x of 30.
void RectTransform::OnLocalPositionSet() {
    const Rect span = anchorSpan();
    _anchoredPosition = Vector2(localPosition()) - span.min() - span.size() * _pivot;
}

void RectTransform::OnParentChanged() {
    Refresh();
}

void RectTransform::OnChildrenChanged() {
    if (_layoutControllerCount > 0) {
        MarkLayoutForRebuild();
    }
}

void RectTransform::MarkLayoutForRebuild() {
    RectTransform* top = this;
    // Climbs through an unbroken chain of parents with controllers, so that nested layouts are
    // queued once, at their outermost. The first parent without one ends the climb, as sizes are
    // not passed on through it.
    for (RectTransform* above = parentRectTransform(); above && above->_layoutControllerCount > 0;
         above = above->parentRectTransform()) {
        top = above;
    }
    if (top->_layoutControllerCount > 0) {
        PerApplication<LayoutQueue>().Add(*top);
    }
}

void RectTransform::RebuildLayout() {
    PerApplication<LayoutQueue>().Rebuild(*this);
}

} // namespace Engine
