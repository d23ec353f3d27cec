#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the particle system and its renderer, which content places on objects.
void RegisterParticleTypes(TypeRegistry& types);

} // namespace Engine
