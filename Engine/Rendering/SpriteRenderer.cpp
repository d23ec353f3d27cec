/*
 * Draws a sprite by setting the object's transform on the draw list and then adding the picture in
 * the way the draw mode asks for. The same local rectangle serves all three modes, and without a
 * sprite nothing is drawn.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Viewport.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("color", color);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
    fields.Add("drawMode", drawMode);
    fields.Add("size", size);
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite) {
        return {};
    }
    // The sprite's own size is used only when both axes are zero; a size of 3 by 0 gives a
    // rectangle without height.
    if (size.x == 0 && size.y == 0) {
        return sprite->bounds();
    }
    const Vector2 pivot = sprite->pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) {
        return;
    }
    // Flipping mirrors the picture about the object, and so about the pivot.
    list.SetTransform(glm::scale(transform()->localToWorld(), Vector3{flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    const Rect bounds = localBounds();
    constexpr float UnitsPerDesignPixel = 1 / Viewport::PixelsPerUnit;
    switch (drawMode) {
    case SpriteDrawMode::Simple:
        list.AddImage(*sprite, bounds, color);
        break;
    case SpriteDrawMode::Sliced:
        list.AddSliced(*sprite, bounds, color, UnitsPerDesignPixel);
        break;
    case SpriteDrawMode::Tiled:
        // Each tile keeps the sprite's own size, whatever the size of the area to fill.
        list.AddTiled(*sprite, bounds, sprite->size() * UnitsPerDesignPixel, color);
        break;
    }
}

} // namespace Engine
