/*
 * Declares the call that registers the animation helper types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterAnimationHelperTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
