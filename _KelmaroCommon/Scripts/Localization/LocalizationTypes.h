/*
 * Declares the localization registration and only forward-declares the registry, which spares
 * includers its header.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterLocalizationTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
