/*
 * Declares the rendering features' registration, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterRenderingFeatureTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
