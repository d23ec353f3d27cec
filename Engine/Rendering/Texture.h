#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

namespace Engine {

enum class FilterMode { Bilinear, Point };

/// Any picture that can be drawn: a Sprite, a Bitmap or a RenderTexture. Its coordinates run from (0, 0) at the
/// lower left to (1, 1) at the upper right.
class Texture : public Asset {
public:
    /// In pixels; design pixels for a sprite.
    virtual Vector2 size() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
};

} // namespace Engine
