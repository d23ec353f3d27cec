/*
 * Lists a mesh's fields for reading and checks that its arrays fit together, throwing an Error at
 * the first rule broken.
 */
#include "Engine/Rendering/Mesh.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

void Mesh::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("vertices", vertices).Required();
    fields.Add("uv", uv);
    fields.Add("colors", colors);
    fields.Add("triangles", triangles).Required();
}

void Mesh::Validate() {
    // MeshRenderer copies the vertex numbers into 16-bit indices, so a higher limit here would
    // need wider ones there.
    if (vertices.size() > 65535) {
        throw Error("expected at most 65535 vertices, not {}", vertices.size());
    }
    // Empty is allowed, since MeshRenderer fills in missing coordinates and colours itself.
    if (!uv.empty() && uv.size() != vertices.size()) {
        throw Error("expected one uv for each of the {} vertices, not {}", vertices.size(), uv.size());
    }
    if (!colors.empty() && colors.size() != vertices.size()) {
        throw Error("expected one colour for each of the {} vertices, not {}", vertices.size(), colors.size());
    }
    if (triangles.size() % 3 != 0) {
        throw Error("expected three vertex numbers for each triangle, not {} in all", triangles.size());
    }
    for (const int index : triangles) {
        // The negative test comes first, as the cast would make such a number huge. With 4
        // vertices, 0 to 3 pass.
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            throw Error("expected vertex numbers from 0 to {}, not {}", vertices.size() - 1, index);
        }
    }
}

} // namespace Engine
