#pragma once

#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A picture that cameras and passes draw into. Free one made at run time with Resources::Unload.
class RenderTexture final : public Texture {
public:
    static Ref<RenderTexture> Create(int width, int height, int depthBits = 24);

    void Describe(Fields& fields) override;
    Vector2 size() const override { return {width, height}; }

    int width = 256;
    int height = 256;
    /// 0 for no depth buffer.
    int depthBits = 24;
};

} // namespace Engine
