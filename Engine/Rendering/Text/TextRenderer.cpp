/*
 * Draws text at its object by laying it out in design pixels and scaling the transform down to
 * world units. Each draw asks for the layout again, so changed fields take effect without a
 * separate update.
 */
#include "Engine/Rendering/Text/TextRenderer.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Viewport.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("text", text);
    fields.Add("fontSize", fontSize).Above(0);
    fields.Add("color", color);
    fields.Add("outlineColor", outlineColor);
    fields.Add("outlineWidth", outlineWidth).AtLeast(0);
    fields.Add("alignment", alignment);
    fields.Add("maxWidth", maxWidth).AtLeast(0);
}

const TextLayout& TextRenderer::layout() {
    TextSettings settings;
    settings.box = {maxWidth, 0};
    settings.fontSize = fontSize;
    // Shrinking is on only when there is a width to fit; 0 turns it off.
    settings.minFontSize = maxWidth > 0 ? 1 : 0;
    // Without wrapping, lines end only at line breaks in the text, so a long line shrinks instead.
    settings.wrap = false;
    settings.alignment = alignment;
    _layout.Set(text, settings);
    return _layout;
}

void TextRenderer::Draw(DrawList& list) {
    const TextLayout& laidOut = layout();
    constexpr float UnitsPerDesignPixel = 1 / Viewport::PixelsPerUnit;
    list.SetTransform(glm::scale(transform()->localToWorld(), Vector3{UnitsPerDesignPixel, UnitsPerDesignPixel, 1}));
    // A box of limited width is centred on the object, as unlimited text is.
    const Vector2 origin{-maxWidth / 2, 0};
    list.AddText(laidOut, origin, {color, outlineColor, outlineWidth});
}

} // namespace Engine
