/*
 * Declares the pool types' registration, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterPoolTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
