#include "Engine/Ui/ParticleGraphic.h"

#include "Engine/Particles/ParticleRenderer.h"
#include "Engine/Particles/ParticleSystem.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

void ParticleGraphic::Paint(DrawList& list, Rect, Color tint) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    const Color painted = color * tint;
    if (!system || !system->isActiveAndEnabled() || system->particleCount() == 0 || painted.a <= 0) {
        return;
    }
    if (system->simulationSpace == SimulationSpace::World) {
        // The list holds the squashes of the controls above on top of the object's placement; world particles keep
        // the squashes only.
        list.SetTransform(list.transform() * glm::inverse(transform()->localToWorld()) * system->simulationToWorld());
    }
    _vertices.clear();
    _indices.clear();
    system->BuildQuads(_vertices, _indices, painted);
    list.AddTriangles(_vertices, _indices, system->sprite.get(), LargestParticle(*system));
}

} // namespace Engine
