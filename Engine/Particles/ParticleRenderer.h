#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {

class ParticleSystem;

/// Draws the particles of the system on its object among the other renderers, with the system's sprite.
class ParticleRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;

private:
    /// Kept, so that drawing allocates nothing once the largest burst has been drawn.
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

/// How large the biggest live particle appears in the system's space, which decides how finely its sprite is drawn.
Vector2 LargestParticle(ParticleSystem& system);

} // namespace Engine
