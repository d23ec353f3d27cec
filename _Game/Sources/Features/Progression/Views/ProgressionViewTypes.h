#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro {

/// The upgrade screen's pieces: stat buttons, perk icons, the tree window and its popups.
void RegisterProgressionViewTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
