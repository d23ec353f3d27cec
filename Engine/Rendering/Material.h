#pragma once

#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

#include <vector>

namespace Engine {

class ContentNode;

enum class BlendMode { Alpha, Additive, Opaque };
enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// How something is drawn: a shader, its parameters, blending and the depth test.
/// Without a shader it is the standard one, which reads "_Color", "_Alpha" and "_Desaturate".
class Material final : public Asset {
public:
    static constexpr int MainTextureId = Shader::PropertyToID("_MainTex");

    /// Numbers, vectors and colours by id. In content: `{"_Desaturate": 1, "_Color": "#ff8800"}`.
    struct Parameters {
        void Read(const ContentNode& node);
        std::vector<std::pair<int, Vector4>> values;
    };
    struct TextureSlot {
        void Describe(Fields& fields);
        std::string name;
        Ref<Texture> texture;
    };

    static Ref<Material> Create(Ref<Shader> shader = {});
    /// A new material like `source`, or like the default one when that is empty. Free it with Resources::Unload.
    static Ref<Material> Copy(Ref<Material> source);

    void Describe(Fields& fields) override;

    void SetFloat(int id, float value) { SetVector(id, Vector4{value}); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(int id, Vector4 value);
    /// "_Color" and "_Alpha" start at 1, every other parameter at 0.
    Vector4 GetVector(int id) const;
    float GetFloat(int id) const { return GetVector(id).x; }
    Color GetColor(int id) const;
    /// A further sampler of the shader.
    void SetTexture(std::string_view name, Ref<Texture> texture);
    Ref<Texture> GetTexture(int id) const;

    /// True when it draws as no material would, apart from adding light, and so shares its neighbours' draw call.
    bool isPlain() const;

    Ref<Shader> shader;
    /// Opaque things are drawn first, and only they write depth.
    BlendMode blend = BlendMode::Alpha;
    CompareFunction depthTest = CompareFunction::LessEqual;
    /// "_MainTex" for meshes; sprites and images bring their own picture.
    Ref<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1};
    /// The render passes that it takes part in.
    std::vector<std::string> passTags{"DepthOnly"};

private:
    Parameters _parameters;
    std::vector<TextureSlot> _textures;
};

} // namespace Engine
