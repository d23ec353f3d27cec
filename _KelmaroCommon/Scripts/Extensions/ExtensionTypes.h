/*
 * Declares the registration of extension types, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterExtensionTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
