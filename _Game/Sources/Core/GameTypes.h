#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro {

/// Registers everything that the game's content can name: the framework's types, then each feature's.
void RegisterGameTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
