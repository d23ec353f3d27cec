/*
 * Draws a mesh by copying it into vertex and index buffers and adding these to the draw list under
 * the object's transform. The virtual mesh() decides whose mesh is shown, so a subclass changes
 * the source without touching Draw.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void MeshFilter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sharedMesh", sharedMesh);
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Add("sharedMesh", sharedMesh);
}

Ref<Mesh> MeshRenderer::mesh() const {
    // Looked up on each call, so a filter or mesh exchanged at run time shows at the next draw.
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

void MeshRenderer::Draw(DrawList& list) {
    const Ref<Mesh> shown = mesh();
    if (!shown || shown->triangles.empty()) {
        return;
    }
    list.SetTransform(transform()->localToWorld());
    const Vector2 offset = material ? material->mainTextureOffset : Vector2{};
    const Vector2 scale = material ? material->mainTextureScale : Vector2{1};
    _vertices.clear();
    for (size_t index = 0; index < shown->vertices.size(); ++index) {
        // Missing coordinates count as zero and missing colours as a default Color. With a scale
        // of 2 and an offset of 0.25, a coordinate of 0.5 becomes 1.25.
        const Vector2 uv = index < shown->uv.size() ? shown->uv[index] : Vector2{};
        const Color color = index < shown->colors.size() ? shown->colors[index] : Color{};
        _vertices.push_back({shown->vertices[index], offset + uv * scale, color});
    }
    _indices.assign(shown->triangles.begin(), shown->triangles.end());
    const Texture* texture = material && material->mainTexture ? material->mainTexture.get() : nullptr;
    list.AddTriangles(_vertices, _indices, texture);
}

} // namespace Engine
