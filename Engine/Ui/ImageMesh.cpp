/*
 * Appends the triangles for whole, nine-sliced and clockwise-filled pictures to a mesh that the
 * caller owns. Partial and sliced pictures go through AddQuad, which drops empty rectangles, so
 * its callers can hand over patches that were clipped away. Sectors write their own fan of
 * triangles.
 */
#include "Engine/Ui/ImageMesh.h"

#include <array>

namespace Engine {
namespace {

/// The rectangle's lines along one axis at its two rims, shrunk in proportion when they overlap.
std::array<float, 4> Lines(float start, float length, float low, float high) {
    const float rims = low + high;
    // For a length of 30 with rims of 20 and 40, the fit is 0.5 and the lines fall at 0, 10, 10
    // and 30, which leaves the middle empty.
    const float fit = rims > length && rims > 0 ? length / rims : 1;
    return {start, start + low * fit, start + length - high * fit, start + length};
}

} // namespace

void UiMesh::AddQuad(Rect rect, Rect uv, Color color) {
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    // Indices count from the vertices already in the mesh, so this must be read before the corners
    // are added.
    const auto first = static_cast<uint16_t>(vertices.size());
    vertices.push_back({{rect.x, rect.y, 0}, {uv.x, uv.y}, color});
    vertices.push_back({{rect.x + rect.width, rect.y, 0}, {uv.x + uv.width, uv.y}, color});
    vertices.push_back({{rect.x + rect.width, rect.y + rect.height, 0}, {uv.x + uv.width, uv.y + uv.height}, color});
    vertices.push_back({{rect.x, rect.y + rect.height, 0}, {uv.x, uv.y + uv.height}, color});
    // Two triangles that share the diagonal from the lower left to the upper right corner.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<uint16_t>(first + corner));
    }
}

namespace ImageMesh {

void AddPart(UiMesh& mesh, Rect rect, Rect visible, Color color) {
    const Rect part{rect.x + rect.width * visible.x, rect.y + rect.height * visible.y, rect.width * visible.width,
                    rect.height * visible.height};
    mesh.AddQuad(part, visible, color);
}

void AddSliced(UiMesh& mesh, Rect rect, Vector2 pictureSize, Vector4 border, float borderScale, Rect visible,
               Color color) {
    const Vector4 drawn = border * borderScale;
    const std::array<float, 4> lines[2]{Lines(rect.x, rect.width, drawn.x, drawn.z),
                                        Lines(rect.y, rect.height, drawn.y, drawn.w)};
    // Texture lines use the border without borderScale: a rim of 10 in a picture 100 wide ends at
    // 0.1 however thick it is drawn.
    const std::array<float, 4> uvs[2]{{0, border.x / pictureSize.x, 1 - border.z / pictureSize.x, 1},
                                      {0, border.y / pictureSize.y, 1 - border.w / pictureSize.y, 1}};
    const Vector2 clipLow = rect.min() + rect.size() * visible.min();
    const Vector2 clipHigh = rect.min() + rect.size() * visible.max();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int cell[2]{column, row};
            Vector2 low;
            Vector2 high;
            Vector2 uvLow;
            Vector2 uvHigh;
            for (int axis = 0; axis < 2; ++axis) {
                const float from = lines[axis][cell[axis]];
                const float to = lines[axis][cell[axis] + 1];
                // A patch outside the visible part ends up with high at or below low, and AddQuad
                // then skips it.
                low[axis] = std::max(from, clipLow[axis]);
                high[axis] = std::min(to, clipHigh[axis]);
                // A patch cut by the visible part shows the matching part of its piece of the picture.
                const float uvFrom = uvs[axis][cell[axis]];
                const float uvTo = uvs[axis][cell[axis] + 1];
                const float span = to - from;
                // For a patch from 10 to 90 showing 0.1 to 0.9 of the picture, a cut at 50 lies
                // halfway, so its texture coordinate is 0.5. A patch without length would divide
                // by zero, so it takes its ends unchanged.
                uvLow[axis] = span > 0 ? LerpUnclamped(uvFrom, uvTo, (low[axis] - from) / span) : uvFrom;
                uvHigh[axis] = span > 0 ? LerpUnclamped(uvFrom, uvTo, (high[axis] - from) / span) : uvTo;
            }
            mesh.AddQuad({low.x, low.y, high.x - low.x, high.y - low.y},
                         {uvLow.x, uvLow.y, uvHigh.x - uvLow.x, uvHigh.y - uvLow.y}, color);
        }
    }
}

void AddSector(UiMesh& mesh, Rect rect, float amount, Color color) {
    // A spoke to each corner and to the middle of each edge, so that every triangle has a straight outer edge.
    constexpr int Spokes = 8;
    amount = Clamp01(amount);
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const auto vertexAt = [&](Vector2 uv) { return Vertex{{rect.min() + rect.size() * uv, 0}, uv, color}; };
    const auto first = static_cast<uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back(vertexAt(Vector2{0.5f}));
    // An amount of 0.3 gives ceil(2.4) = 3 triangles, with spokes at 0, 1/8, 2/8 and 0.3 of the
    // turn; the last one is held back to the amount.
    const int triangles = CeilToInt(amount * Spokes);
    for (int spoke = 0; spoke <= triangles; ++spoke) {
        const float angle = 2 * Pi * std::min(static_cast<float>(spoke) / Spokes, amount);
        // Sine before cosine makes angle 0 point up and growing angles run clockwise.
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        mesh.vertices.push_back(
            vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y))));
    }
    // The fan has its centre at `first` and the spokes after it, one more than there are
    // triangles.
    for (int triangle = 0; triangle < triangles; ++triangle) {
        mesh.indices.push_back(first);
        mesh.indices.push_back(static_cast<uint16_t>(first + triangle + 1));
        mesh.indices.push_back(static_cast<uint16_t>(first + triangle + 2));
    }
}

} // namespace ImageMesh
} // namespace Engine
