#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the tween animation that content configures on objects.
void RegisterTweenTypes(TypeRegistry& types);

} // namespace Engine
