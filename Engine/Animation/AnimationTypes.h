#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animator, its controllers and its clips.
void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Engine
