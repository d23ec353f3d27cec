/*
 * Declares the one call that registers the particle behaviours.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterParticleHelperTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
