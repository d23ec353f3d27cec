/*
 * Answers questions about the interface through the application's UiModule, PointerRouter and
 * CanvasWalk. PressTargetAt uses the router's own rule, so it names the object that a press there
 * would reach. For a rectangle without a canvas above it, world coordinates are taken as screen
 * pixels.
 */
#include "Engine/Ui/Pointer.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasWalk.h"
#include "Engine/Ui/UiModule.h"

namespace Engine::Ui {

Ref<GameObject> HitTest(Vector2 screenPoint) {
    return PerApplication<UiModule>().HitTest(screenPoint);
}

Ref<GameObject> PressTargetAt(Vector2 screenPoint) {
    return PointerRouter::PressTargetOf(HitTest(screenPoint));
}

bool IsShown(const GameObject& object) {
    return CanvasWalk::CombinedEffect(object).tint.a > 0;
}

Vector2 ScreenCenterOf(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>();
    return canvas ? CanvasWalk::ToScreen(*canvas, rect.worldCenter()) : Vector2(rect.worldCenter());
}

Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>();
    return rect.InverseTransformPoint(canvas ? CanvasWalk::FromScreen(*canvas, screenPoint) : Vector3{screenPoint, 0});
}

} // namespace Engine::Ui
