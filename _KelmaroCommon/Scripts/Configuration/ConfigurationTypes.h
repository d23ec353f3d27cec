/*
 * Declares the registration of configuration types, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterConfigurationTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
