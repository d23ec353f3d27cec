#pragma once

#include "Engine/Ui/Pointer.h"

#include <vector>

namespace Engine {

struct HostEvent;

/// Turns the pointer's events into presses, clicks, drags and hovering for the objects under it.
class PointerRouter {
public:
    void Route(const HostEvent& event);

    /// The object whose press handlers hear a press on `hit`.
    static Ref<GameObject> PressTargetOf(Ref<GameObject> hit);

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    bool StartsDrag() const;
    void EndGesture();
    void Hover(Vector2 position);

    PointerEvent _event;
    Ref<GameObject> _pressed;
    Ref<GameObject> _dragged;
    bool _isDragging = false;
    /// The objects with hover handlers that the pointer is over, innermost first.
    std::vector<Ref<GameObject>> _hovered;
};

} // namespace Engine
