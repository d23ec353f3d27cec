/*
 * Declares the logging registration, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterLoggingTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
