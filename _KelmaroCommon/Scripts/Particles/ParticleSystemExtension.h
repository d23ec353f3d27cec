#pragma once

namespace Engine {
class ParticleSystem;
}

namespace Kelmaro::Common {

/// Reads and writes a particle system's emission. A rate is the upper end of its range, and a rate that is one
/// number stays one number when it is set.
namespace ParticleSystemExtension {

void EnableEmission(Engine::ParticleSystem& particleSystem, bool enabled);
float GetTimeEmissionRate(const Engine::ParticleSystem& particleSystem);
float GetDistanceEmissionRate(const Engine::ParticleSystem& particleSystem);
void SetTimeEmissionRate(Engine::ParticleSystem& particleSystem, float rate);
void SetDistanceEmissionRate(Engine::ParticleSystem& particleSystem, float rate);

} // namespace ParticleSystemExtension
} // namespace Kelmaro::Common
