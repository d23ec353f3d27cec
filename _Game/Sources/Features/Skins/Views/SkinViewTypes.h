#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro {

/// The skin looks, the menu preview and the pieces of the skin shop.
void RegisterSkinViewTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
