#pragma once

#include "Engine/Rendering/DrawList.h"

#include <vector>

namespace Engine {

/// Triangles of a picture in a rectangle, with texture coordinates from 0 to 1 across the picture.
struct UiMesh {
    void AddQuad(Rect rect, Rect uv, Color color);

    std::vector<Vertex> vertices;
    /// Three for each triangle.
    std::vector<uint16_t> indices;
};

/// The shapes that images are made of. They need no graphics device.
namespace ImageMesh {

/// The fraction `visible` of the rectangle, showing the same fraction of the picture.
void AddPart(UiMesh& mesh, Rect rect, Rect visible, Color color);
/// Nine patches: the corners keep their size, the edges stretch along one axis and the middle along both. `border`
/// is the picture's rim (left, bottom, right, top) in design pixels of a picture `pictureSize` large, and it is
/// drawn `borderScale` times as large. Rims that do not fit shrink in proportion. Only the fraction `visible` of
/// the rectangle is drawn.
void AddSliced(UiMesh& mesh, Rect rect, Vector2 pictureSize, Vector4 border, float borderScale, Rect visible,
               Color color);
/// The sector that a hand sweeps clockwise from twelve o'clock, `amount` of the whole turn.
void AddSector(UiMesh& mesh, Rect rect, float amount, Color color);

} // namespace ImageMesh
} // namespace Engine
