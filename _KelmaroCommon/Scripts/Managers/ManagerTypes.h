/*
 * Declares the manager registration, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterManagerTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
