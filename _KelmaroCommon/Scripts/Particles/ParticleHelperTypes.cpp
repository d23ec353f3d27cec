/*
 * Enters the particle behaviours in the type registry with one call. EmitParticles lives in the
 * neighbouring namespace Zudad, hence its qualified name.
 */
#include "_KelmaroCommon/Scripts/Particles/ParticleHelperTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Particles/EmitParticles.h"
#include "_KelmaroCommon/Scripts/Particles/FadeParticles.h"
#include "_KelmaroCommon/Scripts/Particles/ParticleSystemPooled.h"

namespace Kelmaro::Common {

void RegisterParticleHelperTypes(Engine::TypeRegistry& types) {
    types.Add<FadeParticles, ParticleSystemPooled, Zudad::EmitParticles>();
}

} // namespace Kelmaro::Common
