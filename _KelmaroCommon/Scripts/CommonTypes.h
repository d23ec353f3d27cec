#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

/// Registers the framework's behaviours and assets, area by area.
void RegisterCommonTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
