/*
 * Declares the one call that registers the dialog types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterModalTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
