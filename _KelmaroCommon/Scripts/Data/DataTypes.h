/*
 * Declares the registration of data types without including the registry's header.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterDataTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
