#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class GameObject;
class RectTransform;

/// The pointer as a handler sees it, in screen pixels.
struct PointerEvent {
    Vector2 position;
    /// Since the last notification.
    Vector2 delta;
    Vector2 pressPosition;
};

// Behaviours implement these. A notification goes to the enabled handlers of the nearest object that has any, at or
// above the one that was hit.

/// Hears the start of a press, and its end: the release, or a drag that another object takes over.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows OnPointerUp when the pointer was released over the same object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Hears the pointer come over an object and leave it, pressed or not. An object stays entered while the pointer is
/// over anything below it, and a released pointer stays where it was, as a mouse does. Unlike the others, these go to
/// every object with handlers at or above the one that was hit: the outermost enters first and the innermost leaves
/// first.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Hears a press that moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False starts the drag with the first movement, instead of allowing for an unsteady finger.
    virtual bool usesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears the wheel, whose movement in notches is the event's `delta`.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Questions about the interface as it stands. None of them changes anything or needs a graphics device.
namespace Ui {

/// The frontmost object that stops the pointer there; empty when there is none.
Ref<GameObject> HitTest(Vector2 screenPoint);
/// The object whose press handlers would hear a press there; empty when there is none.
Ref<GameObject> PressTargetAt(Vector2 screenPoint);
/// True when it is active on an enabled canvas and no group above it has faded out.
bool IsShown(const GameObject& object);

/// Where the centre of the rectangle is on the screen, also for a canvas in the world.
Vector2 ScreenCenterOf(const RectTransform& rect);
Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace Ui
} // namespace Engine
