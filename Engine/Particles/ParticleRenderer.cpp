/*
 * Draws the particle system on the same object by refilling two kept buffers with its quads and
 * passing them on with its transform, sprite and largest particle size.
 */
#include "Engine/Particles/ParticleRenderer.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

Vector2 LargestParticle(ParticleSystem& system) {
    float largest = 0;
    for (const Particle& particle : system.particles()) {
        largest = std::max(largest, system.CurrentSize(particle));
    }
    const Vector2 picture = system.sprite ? system.sprite->size() : Vector2{1};
    // A largest width of 0.4 with a 200 by 100 picture gives 0.4 by 0.2; a picture without width
    // counts as square.
    return {largest, picture.x > 0 ? largest * picture.y / picture.x : largest};
}

void ParticleRenderer::Draw(DrawList& list) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || !system->isActiveAndEnabled() || system->particleCount() == 0) {
        return;
    }
    _vertices.clear();
    _indices.clear();
    system->BuildQuads(_vertices, _indices);
    list.SetTransform(system->simulationToWorld());
    list.AddTriangles(_vertices, _indices, system->sprite.get(), LargestParticle(*system));
}

} // namespace Engine
