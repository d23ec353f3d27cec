#pragma once

#include "Engine/Particles/ParticleSettings.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelmaro::Common {

/// Stops its particle system and fades out the particles that are still alive.
class FadeParticles final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Only while its object is active.
    void FadeOut();

    /// Seconds of game time over which the particles fade.
    float _fadeTime = 1;
    /// Seconds of game time before the fade begins.
    float _startDelay = 0;

private:
    void DescribeOperations(Operations& operations) override;
    void Awake() override;
    Task<> Fade();

    Ref<ParticleSystem> _particleSystem;
    std::vector<Particle> _particles;
    std::vector<Color> _colors;
};

} // namespace Kelmaro::Common
