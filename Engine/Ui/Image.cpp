#include "Engine/Ui/Image.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/DrawList.h"

#include <array>

namespace Engine {
namespace {

Rect PartOf(Rect rect, Rect fraction) {
    return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y, rect.width * fraction.width,
            rect.height * fraction.height};
}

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

Rect LargestInside(Rect rect, Vector2 shape) {
    const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

/// A fan of triangles from the centre, with a spoke to each corner and to the middle of each edge.
void PaintSector(DrawList& list, const Sprite* sprite, Rect rect, Color color, float amount) {
    constexpr int Spokes = 8;
    const auto vertexAt = [&](Vector2 uv) { return Vertex{{rect.min() + rect.size() * uv, 0}, uv, color}; };
    std::array<Vertex, Spokes + 2> vertices{vertexAt(Vector2{0.5f})};
    std::array<uint16_t, Spokes * 3> indices{};
    for (int spoke = 0; spoke <= Spokes; ++spoke) {
        const float angle = 2 * Pi * std::min(static_cast<float>(spoke) / Spokes, amount);
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        vertices[spoke + 1] =
            vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    }
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        indices[spoke * 3 + 1] = static_cast<uint16_t>(spoke + 1);
        indices[spoke * 3 + 2] = static_cast<uint16_t>(spoke + 2);
    }
    list.AddTriangles(vertices, indices, sprite, rect.size());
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

void Image::Paint(DrawList& list, Rect rect, Color tint) {
    const Color painted = color * tint;
    // Written so that a fill amount of 0 / 0 draws nothing.
    if (!(fillAmount > 0) || painted.a <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (sprite && preserveAspect) {
        rect = LargestInside(rect, sprite->size());
    }
    const Rect visible = FilledFraction(fillOrigin, Clamp01(fillAmount));
    if (fillOrigin == FillOrigin::Clockwise && fillAmount < 1) {
        PaintSector(list, sprite.get(), rect, painted, fillAmount);
    } else if (!sprite) {
        list.AddRect(PartOf(rect, visible), painted);
    } else if (tiled) {
        list.AddTiled(*sprite, PartOf(rect, visible), sprite->size() * borderScale, painted);
    } else if (sprite->border() != Vector4{0} && !preserveAspect) {
        list.AddSliced(*sprite, rect, painted, borderScale, visible);
    } else {
        list.AddImage(*sprite, PartOf(rect, visible), painted, visible);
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
        list.AddRect(rect, color * tint);
    }
}

} // namespace Engine
