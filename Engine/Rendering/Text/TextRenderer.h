#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Text/TextLayout.h"

namespace Engine {

/// Text in the world, aligned around its object. Sizes are design pixels, as in the interface.
class TextRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    const TextLayout& layout();

    std::string text;
    float fontSize = 48;
    Color color;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    /// When above zero, a longer line shrinks to this width.
    float maxWidth = 0;

private:
    TextLayout _layout;
};

} // namespace Engine
