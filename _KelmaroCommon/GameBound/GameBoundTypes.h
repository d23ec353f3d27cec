#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

/// Registers the framework's behaviours that work on the game's entities.
void RegisterGameBoundTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
