/*
 * Declares the call that adds the interface's components to a type registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

} // namespace Engine
