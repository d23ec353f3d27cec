#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Holds the mesh that the MeshRenderer on its object draws.
class MeshFilter final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Mesh> sharedMesh;
};

/// Draws the mesh of its object's MeshFilter with the material's main texture.
class MeshRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;

protected:
    virtual Ref<Mesh> mesh() const;

private:
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

/// Draws a mesh of its own in its rest pose; the engine has no bones.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    Ref<Mesh> sharedMesh;

private:
    Ref<Mesh> mesh() const override { return sharedMesh; }
};

} // namespace Engine
