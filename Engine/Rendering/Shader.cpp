/*
 * Turns GLSL text into Shader objects and hands out shaders by name. Imported files keep their
 * text unchanged, while the depth and normals shader is made from a string in this file and kept
 * in a map reached through PerApplication, so later lookups of its name return the same object.
 */
#include "Engine/Rendering/Shader.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerApplication.h"

#include <map>

namespace Engine {
namespace {

// Depth is split over two channels. At 0.5, depth * 255 is 127.5, so alpha stores 127 / 255 and
// blue stores the remaining 0.5.
constexpr std::string_view DepthNormalsSource = R"(
precision highp float;
uniform highp mat4 uViewProjection;
vec4 Shade(vec4 color, vec2 uv) {
    if (color.a < 0.5) {
        discard;
    }
    // The rows of an orthographic view-projection are the camera's axes, scaled.
    mat3 toClip = mat3(uViewProjection);
    vec3 right = normalize(vec3(toClip[0][0], toClip[1][0], toClip[2][0]));
    vec3 up = normalize(vec3(toClip[0][1], toClip[1][1], toClip[2][1]));
    vec3 forward = normalize(vec3(toClip[0][2], toClip[1][2], toClip[2][2]));
    vec3 world = cross(dFdx(vWorldPosition), dFdy(vWorldPosition));
    vec3 normal = normalize(vec3(dot(world, right), dot(world, up), dot(world, forward)));
    // Whichever side is seen faces the camera.
    normal *= normal.z > 0.0 ? -1.0 : 1.0;
    float depth = clamp(gl_FragCoord.z, 0.0, 1.0);
    float high = floor(depth * 255.0) / 255.0;
    return vec4(normal.xy * 0.5 + 0.5, fract(depth * 255.0), high);
}
)";

/// The built-in shaders, made on first use.
struct BuiltInShaders {
    std::map<std::string, Ref<Shader>, std::less<>> made;
};

} // namespace

std::unique_ptr<Object> Shader::Import(const std::string& path, std::string bytes) {
    if (bytes.find("Shade") == std::string::npos) {
        throw Error("{}: expected a function vec4 Shade(vec4 color, vec2 uv)", path);
    }
    auto shader = std::make_unique<Shader>();
    shader->_source = std::move(bytes);
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    // An empty Ref is a valid answer here, not a failure, so callers must handle it.
    if (name == "Standard") {
        return {};
    }
    if (name != "Hidden/Internal-DepthNormalsTexture") {
        throw Error("There is no built-in shader \"{}\"; there are \"Standard\" and "
                    "\"Hidden/Internal-DepthNormalsTexture\".",
                    name);
    }
    BuiltInShaders& shaders = PerApplication<BuiltInShaders>();
    // This is a reference into the map, so filling it below also stores the shader for the next
    // call.
    Ref<Shader>& known = shaders.made[std::string(name)];
    if (!known) {
        known = Resources::Create<Shader>();
        known->_source = DepthNormalsSource;
        known->name(std::string(name));
    }
    return known;
}

} // namespace Engine
