#include "Engine/Rendering/Shader.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerApplication.h"

#include <map>

namespace Engine {
namespace {

constexpr std::string_view DepthNormalsSource = R"(
vec4 Shade(vec4 color, vec2 uv) {
    // A flat picture faces the camera everywhere: the normal (0, 0, -1) packed into 0..1, with the depth in alpha.
    return vec4(0.5, 0.5, 0.0, gl_FragCoord.z) * step(0.01, color.a);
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
    if (name == "Standard") {
        return {};
    }
    if (name != "Hidden/Internal-DepthNormalsTexture") {
        throw Error("There is no built-in shader \"{}\"; there are \"Standard\" and "
                    "\"Hidden/Internal-DepthNormalsTexture\".",
                    name);
    }
    BuiltInShaders& shaders = PerApplication<BuiltInShaders>();
    Ref<Shader>& known = shaders.made[std::string(name)];
    if (!known) {
        known = Resources::Create<Shader>();
        known->_source = DepthNormalsSource;
        known->name(std::string(name));
    }
    return known;
}

} // namespace Engine
