#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the particle system that content places on objects.
void RegisterParticleTypes(TypeRegistry& types);

} // namespace Engine
