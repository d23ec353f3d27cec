#pragma once

#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

class Canvas;
class DrawList;

/// The walks through a canvas's objects. Drawing and hit testing share them, so they agree on what is there.
namespace CanvasWalk {

/// The tint and the reach that an object has from itself and from everything above it, up to its root canvas.
/// It is transparent when it is inactive, or on no enabled canvas.
UiEffect CombinedEffect(const GameObject& object);

void Paint(const Canvas& canvas, DrawList& list);
Ref<GameObject> HitTest(const Canvas& canvas, Vector2 screenPoint);

/// Between the screen and the space of the canvas's objects. A world canvas is seen through the main camera.
Vector3 FromScreen(const Canvas& canvas, Vector2 screenPoint);
Vector2 ToScreen(const Canvas& canvas, Vector3 point);

} // namespace CanvasWalk
} // namespace Engine
