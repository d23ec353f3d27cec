#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class ContentNode;
class Fields;

/// A number drawn anew at each use. In content: `[min, max]`, or one number for a constant.
struct RandomRange {
    RandomRange(float constant = 0) : min(constant), max(constant) {}
    RandomRange(float low, float high) : min(low), max(high) {}

    void Read(const ContentNode& node);
    float Draw() const;

    float min;
    float max;
};

/// Particles released all at once, at a moment of each cycle.
struct ParticleBurst {
    void Describe(Fields& fields);

    float time = 0;
    int count = 10;
};

/// When particles are born.
struct ParticleEmission {
    void Describe(Fields& fields);

    bool enabled = true;
    /// Particles in a second.
    RandomRange rateOverTime;
    /// Particles for each unit that the system moves.
    RandomRange rateOverDistance;
    std::vector<ParticleBurst> bursts;
};

/// Where particles are born and which way they leave: somewhere in the box, then up to `radius` along their way.
struct ParticleShape {
    void Describe(Fields& fields);

    Vector2 box;
    RandomRange radius;
    /// Degrees counter-clockwise from the x axis.
    float direction = 90;
    /// The whole width of the fan around the direction, in degrees.
    float spread = 360;
};

/// One live particle, in its system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// At 0 or below, it is dead.
    float remainingLifetime = 0;
    float startLifetime = 1;
    float startSize = 1;
    float rotation = 0;
    float angularVelocity = 0;
    Color startColor;

    /// From 0 at birth to 1 at death.
    float lifeFraction() const { return 1 - InverseLerp(0, startLifetime, remainingLifetime); }
};

} // namespace Engine
