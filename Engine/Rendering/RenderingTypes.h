/*
 * Declares one function over a forward-declared TypeRegistry, so including it stays light.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderingTypes(TypeRegistry& types);

} // namespace Engine
