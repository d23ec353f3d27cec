/*
 * Adds RuntimeConfigEditor and RuntimeConfigEditorInstaller to the registry, so the editor
 * behaviour and the asset that binds its dependencies are registered together.
 */
#include "_KelmaroCommon/Scripts/ConfigEditor/ConfigEditorTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditor.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditorInstaller.h"

namespace Kelmaro::Common {

void RegisterConfigEditorTypes(TypeRegistry& types) {
    types.Add<RuntimeConfigEditor, RuntimeConfigEditorInstaller>();
}

} // namespace Kelmaro::Common
