#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// In the object's own space, before flipping; empty without a sprite.
    Rect localBounds() const;

    Ref<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In world units; zero takes the sprite's own size.
    Vector2 size;
};

} // namespace Engine
