#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the engine's own components, assets and importers. The application calls it.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace Engine
