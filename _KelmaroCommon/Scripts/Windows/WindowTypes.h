#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterWindowTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
