/*
 * Plays and stops particle systems picked by their index in a list, with At turning the index into
 * a reference that may be null.
 */
#include "_KelmaroCommon/Scripts/Particles/EmitParticles.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Kelmaro::Zudad {

void EmitParticles::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("particles", particles);
}

Ref<ParticleSystem> EmitParticles::At(int id) const {
    // With three entries, 0 to 2 pass, while -1 and 3 give a null reference that the callers skip.
    if (id < 0 || static_cast<size_t>(id) >= particles.size()) {
        return {};
    }
    return particles[static_cast<size_t>(id)];
}

void EmitParticles::Emit(int id) {
    if (const Ref<ParticleSystem> system = At(id)) {
        system->Play();
    }
}

void EmitParticles::StopEmit(int id) {
    if (const Ref<ParticleSystem> system = At(id)) {
        system->Stop();
    }
}

void EmitParticles::HardStopEmit(int id) {
    if (const Ref<ParticleSystem> system = At(id)) {
        system->Stop(ParticleScope::WithChildren);
        // Stopping only ends new births, so the live particles need clearing as well.
        system->Clear(ParticleScope::WithChildren);
    }
}

} // namespace Kelmaro::Zudad
