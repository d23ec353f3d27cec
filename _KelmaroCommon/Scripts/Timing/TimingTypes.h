/*
 * Declares the timing types' registration function; a forward declaration of TypeRegistry
 * suffices.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterTimingTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
