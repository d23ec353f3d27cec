#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Ui/Graphic.h"

#include <vector>

namespace Engine {

/// Draws the particles of the system on its object in the interface, in their place among the canvas's graphics.
/// Local particles move with the object, in its design pixels; the others are in the canvas's world. It lets the
/// pointer through unless it is made a target.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Paint(DrawList& list, Rect rect, Color tint) override;

private:
    /// Kept, so that painting allocates nothing once the largest burst has been drawn.
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

} // namespace Engine
