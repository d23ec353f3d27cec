/*
 * Declares the configuration editor's registration call, made from RegisterCommonTypes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro::Common {

void RegisterConfigEditorTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro::Common
