/*
 * Declares the call that registers the application event behaviours.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterAppEventTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
