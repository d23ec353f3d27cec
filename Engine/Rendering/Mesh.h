#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// Triangles with optional texture coordinates and colours, one for each vertex.
class Mesh final : public Asset {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    /// Three vertex numbers for each.
    std::vector<int> triangles;
};

} // namespace Engine
