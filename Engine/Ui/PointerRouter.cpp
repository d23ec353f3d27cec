/*
 * Turns host events into handler calls on the objects under the pointer. A press records one
 * target for presses and one for drags, moves are measured against that record, and a release or
 * another press ends the gesture. Hovering is worked out separately from a fresh hit test on
 * presses and moves. State is updated before the handlers are told, so a handler sees the new
 * state if it causes further calls.
 */
#include "Engine/Ui/PointerRouter.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Viewport.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
namespace {

/// In design pixels.
constexpr float DragThreshold = 24;

template <class Handler>
Handler* AsRunning(Component& component) {
    const Behaviour* behaviour = component.asBehaviour();
    return behaviour && behaviour->isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handler* FirstRunning(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (Handler* handler = AsRunning<Handler>(*component)) {
            return handler;
        }
    }
    return nullptr;
}

template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
    for (Ref<Transform> level = object ? object->transform() : nullptr; level; level = level->parent()) {
        if (FirstRunning<Handler>(*level->gameObject())) {
            return level->gameObject();
        }
    }
    return {};
}

template <class Handler>
void Notify(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // Indexed, with the object and the size checked on each turn, because a handler can add or
    // remove components or destroy the object while the loop runs.
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        if (Handler* handler = AsRunning<Handler>(*object->components()[i])) {
            Guarded([&] { (handler->*method)(event); }, object.get());
        }
    }
}

} // namespace

Ref<GameObject> PointerRouter::PressTargetOf(Ref<GameObject> hit) {
    return NearestWith<IPressHandler>(hit);
}

void PointerRouter::Route(const HostEvent& event) {
    if (event.kind == HostEvent::Kind::PointerDown) {
        Press(event.position);
    } else if (event.kind == HostEvent::Kind::PointerMove) {
        Move(event.position);
    } else if (event.kind == HostEvent::Kind::PointerUp) {
        // The release may come at a new position, so the drag and the hovering catch up before the
        // click is decided.
        Move(event.position);
        Release();
    } else if (event.kind == HostEvent::Kind::Scroll) {
        // A scroll event carries the wheel's movement in `position`, so the pointer's place has to
        // come from Input.
        const Vector2 position = Input::pointerPosition();
        Notify(NearestWith<IScrollHandler>(Ui::HitTest(position)), &IScrollHandler::OnScroll,
               {position, event.position, position});
    }
}

void PointerRouter::Press(Vector2 position) {
    // Ends a gesture that got no release, so that its targets still hear OnPointerUp and OnEndDrag
    // before the fields are overwritten.
    EndGesture();
    _event = {position, {}, position};
    Hover(position);
    // Tested after Hover, whose handlers can change what lies under the pointer.
    const Ref<GameObject> hit = Ui::HitTest(position);
    _pressed = PressTargetOf(hit);
    _dragged = NearestWith<IDragHandler>(hit);
    Notify(_pressed, &IPressHandler::OnPointerDown, _event);
}

// Needs a `_dragged` that is not empty, which Move checks first. The distance is in screen pixels,
// so the threshold is scaled: at a density of 2, the pointer must move more than 48 pixels.
bool PointerRouter::StartsDrag() const {
    const IDragHandler* handler = FirstRunning<IDragHandler>(*_dragged);
    const float distance = glm::distance(_event.position, _event.pressPosition);
    return handler && (!handler->usesDragThreshold() || distance > DragThreshold * Viewport::density());
}

void PointerRouter::Move(Vector2 position) {
    // The exchange stores the new position and returns the old one: from x = 100 to x = 130, the
    // delta is 30.
    _event.delta = position - std::exchange(_event.position, position);
    Hover(position);
    if (!_dragged || _event.delta == Vector2{0}) {
        return;
    }
    if (!_isDragging && StartsDrag()) {
        _isDragging = true;
        // When a drag begins on a different object, such as a scroll view around a button, the
        // button's press ends here and `_pressed` is emptied, so the release makes no click. An
        // object that is both keeps its press and can still be clicked.
        if (_pressed != _dragged) {
            Notify(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _event);
        }
        Notify(_dragged, &IDragHandler::OnBeginDrag, _event);
    }
    if (_isDragging) {
        Notify(_dragged, &IDragHandler::OnDrag, _event);
    }
}

void PointerRouter::Release() {
    const Ref<GameObject> pressed = _pressed;
    // Decided before EndGesture, because an OnPointerUp handler can hide or move the object.
    const bool isClick = pressed && Ui::PressTargetAt(_event.position) == pressed;
    EndGesture();
    if (isClick) {
        Notify(pressed, &IPressHandler::OnPointerClick, _event);
    }
}

void PointerRouter::EndGesture() {
    Notify(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _event);
    const Ref<GameObject> dragged = std::exchange(_dragged, {});
    if (std::exchange(_isDragging, false)) {
        Notify(dragged, &IDragHandler::OnEndDrag, _event);
    }
}

void PointerRouter::Hover(Vector2 position) {
    std::vector<Ref<GameObject>> over;
    const Ref<GameObject> hit = Ui::HitTest(position);
    for (Ref<Transform> level = hit ? hit->transform() : nullptr; level; level = level->parent()) {
        if (FirstRunning<IHoverHandler>(*level->gameObject())) {
            over.push_back(level->gameObject());
        }
    }
    const PointerEvent event{position, _event.delta, _event.pressPosition};
    // Only the differences are notified: from one button to its neighbour in a panel, the first
    // hears an exit and the second an enter, while the panel, in both lists, hears nothing.
    const std::vector<Ref<GameObject>> before = std::exchange(_hovered, over);
    for (const Ref<GameObject>& object : before) {
        if (object && std::ranges::find(over, object) == over.end()) {
            Notify(object, &IHoverHandler::OnPointerExit, event);
        }
    }
    // `over` runs from the innermost outwards, so it is read backwards to let the outermost enter
    // first.
    for (auto object = over.rbegin(); object != over.rend(); ++object) {
        if (std::ranges::find(before, *object) == before.end()) {
            Notify(*object, &IHoverHandler::OnPointerEnter, event);
        }
    }
}

} // namespace Engine
