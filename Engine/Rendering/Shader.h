#pragma once

#include "Engine/Content/Asset.h"

#include <memory>

namespace Engine {

/// A .glsl file that declares its uniforms and defines `vec4 Shade(vec4 color, vec2 uv)`. `color` is the tinted pixel
/// and, like the result, has premultiplied alpha; `uv` runs from 0 to 1 across the picture, also inside an atlas.
class Shader final : public Asset {
public:
    static std::unique_ptr<Object> Import(const std::string& path, std::string bytes);
    /// A built-in shader: "Standard" or "Hidden/Internal-DepthNormalsTexture". Throws an Error for any other name.
    /// The second draws what is opaque in a picture as its surface seen by the camera: red and green hold the x and y
    /// of the normal in the camera's axes (x right, y up, z ahead), packed from -1..1 into 0..1, and the normal's z
    /// is the negative root that makes it whole, since every surface is seen from its front; alpha plus blue / 255
    /// is the depth, 0 on the near plane and 1 on the far one. It is drawn without blending.
    static Ref<Shader> Find(std::string_view name);

    /// The id under which materials keep the parameter of that name. It is the same in every run.
    static constexpr int PropertyToID(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    const std::string& source() const { return _source; }

private:
    std::string _source;
};

} // namespace Engine
