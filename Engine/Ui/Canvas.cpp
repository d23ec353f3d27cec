/*
 * Registers a canvas with the renderers, the overlays and the UI module while it is enabled, and
 * paints it through CanvasWalk. Draw and DrawOverlay test opposite conditions at each call, so at
 * most one of them paints. A nested canvas that does not sort itself paints in neither, as the
 * walk of the canvas around it covers it.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Viewport.h"
#include "Engine/Ui/CanvasWalk.h"
#include "Engine/Ui/UiModule.h"

namespace Engine {

Ref<Canvas> Canvas::CreateOverlay(std::string name, int sortingOrder) {
    return RectTransform::Create(std::move(name))->gameObject()->AddComponent<Canvas>([sortingOrder](Canvas& canvas) {
        canvas.sortingOrder = sortingOrder;
    });
}

void Canvas::Describe(Fields& fields) {
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("renderMode", renderMode);
    fields.Add("overrideSorting", overrideSorting);
}

void Canvas::Validate() {
    RequireComponent<RectTransform>();
}

// Climbs from canvas to canvas. The search begins at the parent so that it cannot find this canvas
// again, and a world canvas ends the climb wherever it stands.
const Canvas& Canvas::root() const {
    const Ref<Transform> parent = transform()->parent();
    if (renderMode == RenderMode::World || !parent) {
        return *this;
    }
    const Ref<Canvas> outer = parent->GetComponentInParent<Canvas>();
    return outer ? outer->root() : *this;
}

float Canvas::scaleFactor() const {
    return Viewport::density();
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::ScreenOverlay && &root() == this) {
        const Ref<RectTransform> rect = RequireComponent<RectTransform>();
        const Rect column = Viewport::column();
        rect->SetAnchors(Vector2{0.5f}, Vector2{0.5f});
        rect->pivot(Vector2{0.5f});
        // Size and scale cancel out: a column 1080 pixels wide at a factor of 1.5 gives 720 units,
        // which the scale turns back into 1080.
        rect->sizeDelta(column.size() / scaleFactor());
        rect->localScale(Vector3{scaleFactor()});
        rect->position({column.center(), 0});
    }
}

void Canvas::OnSceneAssembled() {
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
    PerApplication<UiModule>().Add(*this);
    // It may be moved under another canvas later, so each way of drawing decides afresh whether it applies.
    Renderer::OnEnable();
    Graphics::AddOverlay(this);
}

// Undoes OnEnable in reverse order.
void Canvas::OnDisable() {
    Graphics::RemoveOverlay(this);
    Renderer::OnDisable();
    PerApplication<UiModule>().Remove(*this);
}

void Canvas::Draw(DrawList& list) {
    if (isInWorld() && sortsItself()) {
        CanvasWalk::Paint(*this, list);
    }
}

void Canvas::DrawOverlay(DrawList& list) {
    if (!isInWorld() && sortsItself()) {
        CanvasWalk::Paint(*this, list);
    }
}

} // namespace Engine
