/*
 * Switches a particle system's emission and reads or sets its rates over time and distance, with
 * both setters sharing SetMaximum.
 */
#include "_KelmaroCommon/Scripts/Particles/ParticleSystemExtension.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Kelmaro::Common::ParticleSystemExtension {
namespace {

void SetMaximum(Engine::RandomRange& range, float rate) {
    // Tested before the maximum changes, or a single number would no longer be recognised. Setting
    // 8 turns 5..5 into 8..8, but 2..5 into 2..8.
    if (range.min == range.max) {
        range.min = rate;
    }
    range.max = rate;
}

} // namespace

void EnableEmission(Engine::ParticleSystem& particleSystem, bool enabled) {
    particleSystem.emission.enabled = enabled;
}

float GetTimeEmissionRate(const Engine::ParticleSystem& particleSystem) {
    return particleSystem.emission.rateOverTime.max;
}

float GetDistanceEmissionRate(const Engine::ParticleSystem& particleSystem) {
    return particleSystem.emission.rateOverDistance.max;
}

void SetTimeEmissionRate(Engine::ParticleSystem& particleSystem, float rate) {
    SetMaximum(particleSystem.emission.rateOverTime, rate);
}

void SetDistanceEmissionRate(Engine::ParticleSystem& particleSystem, float rate) {
    SetMaximum(particleSystem.emission.rateOverDistance, rate);
}

} // namespace Kelmaro::Common::ParticleSystemExtension
