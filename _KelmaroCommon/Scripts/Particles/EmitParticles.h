#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelmaro::Zudad {

/// Starts and stops a numbered set of particle systems. A number outside the list, or of an empty entry, is ignored.
class EmitParticles final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Emit(int id);
    /// No more are born; the live ones finish.
    void StopEmit(int id);
    /// Stops it and the systems below it, and clears their live particles.
    void HardStopEmit(int id);

    std::vector<Ref<ParticleSystem>> particles;

private:
    Ref<ParticleSystem> At(int id) const;
};

} // namespace Kelmaro::Zudad
