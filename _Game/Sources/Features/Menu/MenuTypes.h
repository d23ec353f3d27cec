#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace Kelmaro {

/// Registers the views of the menus, the run's display and the end screens: dungeon, resource, ad and menu views.
void RegisterMenuTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
