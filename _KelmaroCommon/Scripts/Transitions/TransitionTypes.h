/*
 * Declares the transition types' registration function; TypeRegistry needs just a forward
 * declaration.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterTransitionTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
