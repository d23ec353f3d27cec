/*
 * Stores what a material sets by hand and answers for the rest with starting values. Parameters
 * are a short list of id and vector pairs searched in order, and floats and colours are views of
 * the same four components. Textures are kept by name, except the main one, which has a field of
 * its own. isPlain reads all this to decide whether the material can share a draw call with its
 * neighbours.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Content/ContentNode.h"
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {
namespace {

constexpr int ColorId = Shader::PropertyToID("_Color");
constexpr int AlphaId = Shader::PropertyToID("_Alpha");

// Must agree with the fallback in GetVector: a parameter stored at its starting value has to count
// the same as one that was not set.
bool IsStartingValue(int id, Vector4 value) {
    return id == ColorId || id == AlphaId ? value == Vector4{1} : value == Vector4{0};
}

} // namespace

void Material::Parameters::Read(const ContentNode& node) {
    // Reading replaces the earlier values instead of adding to them.
    values.clear();
    for (const ContentNode& member : node.Members()) {
        Vector4 value;
        if (member.IsNumber()) {
            // A number fills all four components, as SetFloat does, so 0.5 becomes (0.5, 0.5, 0.5,
            // 0.5).
            value = Vector4{member.AsFloat()};
        } else if (member.IsString() || (member.IsList() && member.Elements().size() != 2)) {
            const Color color = member.AsColor();
            value = {color.r, color.g, color.b, color.a};
        } else {
            value = Vector4{member.AsVector2(), 0, 0};
        }
        values.emplace_back(Shader::PropertyToID(member.key()), value);
    }
}

void Material::TextureSlot::Describe(Fields& fields) {
    fields.Add("name", name).Required();
    fields.Add("texture", texture).Required();
}

Ref<Material> Material::Create(Ref<Shader> shader) {
    const Ref<Material> made = Resources::Create<Material>();
    made->shader = shader;
    return made;
}

Ref<Material> Material::Copy(Ref<Material> source) {
    const Ref<Material> made = Resources::Create<Material>();
    // An empty source skips the copying, and the new material keeps its starting values.
    if (source) {
        CopyFields(*source, *made);
        made->name(source->name());
    }
    return made;
}

void Material::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("shader", shader);
    fields.Add("blend", blend);
    fields.Add("depthTest", depthTest);
    fields.Add("mainTexture", mainTexture);
    fields.Add("mainTextureOffset", mainTextureOffset);
    fields.Add("mainTextureScale", mainTextureScale);
    fields.Add("passTags", passTags);
    fields.Add("parameters", _parameters);
    fields.Add("textures", _textures);
}

void Material::SetVector(int id, Vector4 value) {
    // Overwriting the entry found keeps one entry for an id, however often it is set.
    for (auto& [known, stored] : _parameters.values) {
        if (known == id) {
            stored = value;
            return;
        }
    }
    _parameters.values.emplace_back(id, value);
}

Vector4 Material::GetVector(int id) const {
    for (const auto& [known, stored] : _parameters.values) {
        if (known == id) {
            return stored;
        }
    }
    return id == ColorId || id == AlphaId ? Vector4{1} : Vector4{0};
}

// An unset "_Color" comes out as opaque white, and other unset colours as zero in every channel,
// alpha included.
Color Material::GetColor(int id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    // Kept out of the slots, because GetTexture answers this name from the field and isPlain takes
    // any slot as a reason to say false.
    if (name == "_MainTex") {
        mainTexture = texture;
        return;
    }
    for (TextureSlot& slot : _textures) {
        if (slot.name == name) {
            // An empty texture leaves its slot in place, so the material still does not count as
            // plain.
            slot.texture = texture;
            return;
        }
    }
    _textures.push_back({std::string(name), texture});
}

Ref<Texture> Material::GetTexture(int id) const {
    if (id == MainTextureId) {
        return mainTexture;
    }
    for (const TextureSlot& slot : _textures) {
        // Slots hold names while callers ask by id, so each name is converted for the comparison.
        if (Shader::PropertyToID(slot.name) == id) {
            return slot.texture;
        }
    }
    return {};
}

bool Material::isPlain() const {
    if (shader || blend == BlendMode::Opaque || depthTest != CompareFunction::LessEqual || !_textures.empty()) {
        return false;
    }
    // Setting "_Alpha" to 1 leaves the material plain, while 0.5 does not. Additive blending
    // passes the test above; the main texture and pass tags are not looked at.
    return std::ranges::all_of(_parameters.values,
                               [](const auto& entry) { return IsStartingValue(entry.first, entry.second); });
}

} // namespace Engine
