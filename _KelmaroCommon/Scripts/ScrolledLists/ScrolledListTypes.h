/*
 * Declares the one function that adds the scrolled lists' panel type to a type registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterScrolledListTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
