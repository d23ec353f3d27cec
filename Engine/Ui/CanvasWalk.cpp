/*
 * Walks the objects below a canvas, to paint them or to find the one under the pointer. Both walks
 * gather an object's UiEffect from its UiBehaviour components. Painting takes parents first and
 * multiplies tints on the way down; hit testing takes children first and the last sibling first,
 * so that what was painted on top is hit first. CombinedEffect adds what lies above a nested
 * canvas, where neither walk begins.
 */
#include "Engine/Ui/CanvasWalk.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::CanvasWalk {
namespace {

UiEffect EffectOf(const GameObject& object) {
    UiEffect effect;
    // The first component is the transform.
    for (const auto& component : object.components().subspan(1)) {
        if (const auto* piece = dynamic_cast<const UiBehaviour*>(component.get())) {
            piece->ApplyEffect(effect);
        }
    }
    return effect;
}

/// False for a child that is switched off, or that another canvas answers for.
bool BelongsToWalk(const GameObject& child) {
    if (!child.activeSelf()) {
        return false;
    }
    const Ref<Canvas> canvas = child.GetComponent<Canvas>();
    return !canvas || (canvas->enabled() && !canvas->sortsItself());
}

const RectTransform* RectOf(const GameObject& object) {
    return dynamic_cast<const RectTransform*>(object.transform().get());
}

/// `warp` holds the squashes of the controls above, in world space.
void PaintSubtree(const GameObject& object, const UiEffect& effect, Matrix4 warp, DrawList& list) {
    // Tints multiply on the way down, so nothing below could show either.
    if (effect.tint.a <= 0) {
        return;
    }
    if (const RectTransform* rect = RectOf(object)) {
        if (effect.scale != 1) {
            const Vector3 center = rect->worldCenter();
            // Scales about the centre: with the centre at x = 100 and a scale of 0.9, a point at
            // 150 moves to 145. `warp` is a copy, so siblings are unaffected.
            warp = glm::translate(glm::scale(glm::translate(warp, center), Vector3{effect.scale}), -center);
        }
        list.SetTransform(warp * rect->localToWorld());
        for (const auto& component : object.components().subspan(1)) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled()) {
                list.SetMaterial(graphic->material);
                graphic->Paint(list, rect->rect(), effect.tint);
            }
        }
        // Pushed after the object's own graphics, so the clip holds only for its children. The pop
        // below tests the same condition, which keeps the two paired.
        if (effect.clips) {
            list.PushClip(rect->rect());
        }
    }
    for (const auto& child : object.children()) {
        if (BelongsToWalk(*child)) {
            UiEffect below = EffectOf(*child);
            // Only the tint is handed down in the effect; the scale travels in `warp`, and the
            // clip in the draw list.
            below.tint = below.tint * effect.tint;
            PaintSubtree(*child, below, warp, list);
        }
    }
    if (effect.clips && RectOf(object)) {
        list.PopClip();
    }
}

Ref<GameObject> HitSubtree(GameObject& object, Vector3 point) {
    constexpr float Vanishing = 1e-6f;
    const UiEffect effect = EffectOf(object);
    const Vector3 scale = object.transform()->localScale();
    // A scale of almost 0 has no usable inverse, so it is turned away before
    // InverseTransformPoint.
    if (effect.tint.a <= 0 || effect.letsPointerThrough || std::min(std::abs(scale.x), std::abs(scale.y)) < Vanishing) {
        return {};
    }
    const RectTransform* rect = RectOf(object);
    const Vector2 local = object.transform()->InverseTransformPoint(point);
    if (effect.clips && rect && !rect->rect().Contains(local)) {
        return {};
    }
    // The test comes before the decrement, so an unsigned index stops after 0 and an empty list is
    // skipped.
    for (size_t i = object.children().size(); i-- > 0;) {
        GameObject& child = *object.children()[i];
        if (const Ref<GameObject> hit = BelongsToWalk(child) ? HitSubtree(child, point) : nullptr) {
            return hit;
        }
    }
    for (const auto& component : object.components()) {
        const auto* piece = dynamic_cast<const UiBehaviour*>(component.get());
        if (rect && piece && piece->isActiveAndEnabled() && piece->CatchesPointer(local)) {
            return object;
        }
    }
    return {};
}

} // namespace

// Climbs to the root canvas. An inactive object, a disabled canvas on the way, or no root canvas
// at all yields a clear tint, which callers treat as invisible.
UiEffect CombinedEffect(const GameObject& object) {
    UiEffect combined;
    for (Ref<Transform> level = object.transform(); level && object.activeInHierarchy(); level = level->parent()) {
        const UiEffect effect = EffectOf(*level->gameObject());
        combined.tint = combined.tint * effect.tint;
        combined.letsPointerThrough |= effect.letsPointerThrough;
        const Ref<Canvas> canvas = level->GetComponent<Canvas>();
        if (canvas && !canvas->enabled()) {
            break;
        }
        if (canvas && &canvas->root() == canvas.get()) {
            return combined;
        }
    }
    return {.tint = Color::Clear()};
}

void Paint(const Canvas& canvas, DrawList& list) {
    UiEffect effect = EffectOf(*canvas.gameObject());
    // Replaces the tint instead of multiplying it, as the combined one already includes this
    // object: an opacity of 0.5 would otherwise count as 0.25.
    effect.tint = CombinedEffect(*canvas.gameObject()).tint;
    PaintSubtree(*canvas.gameObject(), effect, Matrix4{1}, list);
}

Ref<GameObject> HitTest(const Canvas& canvas, Vector2 screenPoint) {
    if (!canvas.GetComponent<GraphicRaycaster>() && !canvas.root().GetComponent<GraphicRaycaster>()) {
        return {};
    }
    const UiEffect effect = CombinedEffect(*canvas.gameObject());
    // The camera is checked here because FromScreen dereferences it for a world canvas.
    if (effect.tint.a <= 0 || effect.letsPointerThrough || (canvas.isInWorld() && !Camera::main())) {
        return {};
    }
    return HitSubtree(*canvas.gameObject(), FromScreen(canvas, screenPoint));
}

// A world canvas needs a main camera. On a screen canvas world units are pixels, so the point
// passes unchanged.
Vector3 FromScreen(const Canvas& canvas, Vector2 screenPoint) {
    const Vector3 point{screenPoint, 0};
    return canvas.isInWorld() ? Camera::main()->ScreenToWorldPoint(point) : point;
}

Vector2 ToScreen(const Canvas& canvas, Vector3 point) {
    return canvas.isInWorld() ? Camera::main()->WorldToScreenPoint(point) : point;
}

} // namespace Engine::CanvasWalk
