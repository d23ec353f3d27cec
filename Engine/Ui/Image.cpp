/*
 * Draws sprites, plain rectangles and raw textures into a canvas's draw list. A tiled image goes
 * straight to the list, while the others build triangles in a mesh that Paint empties and fills
 * again at each call. The fill amount and origin become a visible fraction of the rectangle, or a
 * sector for a clockwise fill.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/DrawList.h"

#include "Engine/Ui/ImageMesh.h"

namespace Engine {
namespace {

// Fractions count from the lower left: Right with an amount of 0.25 gives x from 0.75 to 1.
// Clockwise has no rectangle of its own, so a tiled image with that origin fills from the left.
Rect FilledFraction(FillOrigin origin, float amount) {
    switch (origin) {
    case FillOrigin::Right:
        return {1 - amount, 0, amount, 1};
    case FillOrigin::Bottom:
        return {0, 0, 1, amount};
    case FillOrigin::Top:
        return {0, 1 - amount, 1, amount};
    default:
        return {0, 0, amount, 1};
    }
}

// The tighter axis sets the scale: a 50 by 50 shape in a 200 by 100 rectangle is scaled by 2, to
// 100 by 100, and centred.
Rect LargestInside(Rect rect, Vector2 shape) {
    const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("preserveAspect", preserveAspect);
    fields.Add("tiled", tiled);
    fields.Add("borderScale", borderScale).Above(0);
    fields.Add("fillAmount", fillAmount).Range(0, 1);
    fields.Add("fillOrigin", fillOrigin);
}

void Image::Awake() {
    const Ref<RectTransform> rect = rectTransform();
    if (rect->anchorMin() == rect->anchorMax() && rect->sizeDelta() == Vector2{0}) {
        SetNativeSize();
    }
}

void Image::SetNativeSize() {
    if (sprite) {
        rectTransform()->SetSize(0, sprite->size().x);
        rectTransform()->SetSize(1, sprite->size().y);
    }
}

void Image::BuildMesh(UiMesh& mesh, Rect rect, Color tint) const {
    const Color painted = color * tint;
    // Written so that a fill amount of 0 / 0 draws nothing.
    if (!(fillAmount > 0) || painted.a <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (sprite && preserveAspect) {
        rect = LargestInside(rect, sprite->size());
    }
    const float amount = Clamp01(fillAmount);
    // The order of the cases matters: a clockwise fill ignores the sprite's border, and an image
    // that keeps its aspect is drawn in one piece even if it has one.
    if (fillOrigin == FillOrigin::Clockwise) {
        ImageMesh::AddSector(mesh, rect, amount, painted);
    } else if (sprite && sprite->border() != Vector4{0} && !preserveAspect) {
        ImageMesh::AddSliced(mesh, rect, sprite->size(), sprite->border(), borderScale,
                             FilledFraction(fillOrigin, amount), painted);
    } else {
        ImageMesh::AddPart(mesh, rect, FilledFraction(fillOrigin, amount), painted);
    }
}

void Image::Paint(DrawList& list, Rect rect, Color tint) {
    if (sprite && tiled) {
        const Color painted = color * tint;
        if (painted.a > 0 && fillAmount > 0) {
            const Rect visible = FilledFraction(fillOrigin, Clamp01(fillAmount));
            const Rect part{rect.x + rect.width * visible.x, rect.y + rect.height * visible.y,
                            rect.width * visible.width, rect.height * visible.height};
            list.AddTiled(*sprite, part, sprite->size() * borderScale, painted);
        }
        return;
    }
    // Clearing keeps the vectors' capacity for the next paint, and the mesh must start empty
    // because BuildMesh only appends.
    _mesh.vertices.clear();
    _mesh.indices.clear();
    BuildMesh(_mesh, rect, tint);
    if (!_mesh.indices.empty()) {
        list.AddTriangles(_mesh.vertices, _mesh.indices, sprite.get(), rect.size());
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("texture", texture);
    fields.Add("uvOffset", uvOffset);
    fields.Add("uvSize", uvSize);
}

void RawImage::Paint(DrawList& list, Rect rect, Color tint) {
    if (texture) {
        list.AddImage(*texture, rect, color * tint, {uvOffset.x, uvOffset.y, uvSize.x, uvSize.y});
    } else {
        // Without a texture the rectangle is filled with the plain colour.
        list.AddRect(rect, color * tint);
    }
}

} // namespace Engine
