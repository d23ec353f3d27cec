/*
 * Declares the audio area's registration call, needing only a forward-declared TypeRegistry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterSoundTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
