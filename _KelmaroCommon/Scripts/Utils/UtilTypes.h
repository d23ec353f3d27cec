#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterUtilTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
