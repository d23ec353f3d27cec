#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterWidgetTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
