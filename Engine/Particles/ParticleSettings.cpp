/*
 * Reads random ranges from content and draws values from them, and describes the fields of bursts,
 * emission and shape with their limits and tooltips.
 */
#include "Engine/Particles/ParticleSettings.h"

#include "Engine/Content/ContentNode.h"
#include "Engine/Core/Random.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

void RandomRange::Read(const ContentNode& node) {
    if (!node.IsList()) {
        // A single number fills both bounds, which Draw then treats as a constant.
        min = max = node.AsFloat();
        return;
    }
    const std::vector<ContentNode> bounds = node.Elements();
    if (bounds.size() != 2) {
        node.Expected("one number, or [min, max]");
    }
    min = bounds[0].AsFloat();
    max = bounds[1].AsFloat();
    // Equal bounds pass, so [2, 2] is another way to write the constant 2, while [3, 2] is
    // refused.
    if (max < min) {
        node.Expected("[min, max] with min not above max");
    }
}

float RandomRange::Draw() const {
    // Effects draw from the cosmetic stream, so that tuning one never changes how a seeded game plays.
    return min == max ? min : Random::cosmetic().Range(min, max);
}

void ParticleBurst::Describe(Fields& fields) {
    // The upper limit depends on the system's duration, so ParticleSystem::Validate checks it.
    fields.Add("time", time).AtLeast(0).Tooltip("Seconds into the cycle");
    fields.Add("count", count).AtLeast(0);
}

void ParticleEmission::Describe(Fields& fields) {
    fields.Add("enabled", enabled);
    fields.Add("rateOverTime", rateOverTime).Tooltip("Particles in a second");
    fields.Add("rateOverDistance", rateOverDistance).Tooltip("Particles for each unit that the system moves");
    fields.Add("bursts", bursts);
}

void ParticleShape::Describe(Fields& fields) {
    fields.Add("box", box).Tooltip("Width and height of the area of birth, around the object");
    fields.Add("radius", radius).Tooltip("How far along its way a particle is born");
    fields.Add("direction", direction).Tooltip("Degrees counter-clockwise from the x axis");
    // With a direction of 90, a spread of 60 covers 60 to 120 degrees.
    fields.Add("spread", spread).Range(0, 360).Tooltip("The whole width of the fan, in degrees");
}

} // namespace Engine
