/*
 * Binds what RuntimeConfigEditor has injected: the asset list from "configFiles" and the drawers
 * for the kinds of field it can edit.
 */
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditorInstaller.h"

#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditor.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/TypeDrawers.h"

namespace Kelmaro::Common {

void RuntimeConfigEditorInstaller::Describe(Fields& fields) {
    fields.Add("configFiles", configFiles);
}

void RuntimeConfigEditorInstaller::InstallBindings(Container& container) {
    using namespace ConfigEditor;
    // The factory holds its own copy of the list, so it does not reach back into this installer.
    container
        .BindFactory<ConfigFileList>(
            [files = configFiles](Container&) { return std::make_unique<ConfigFileList>(files); })
        .WhenInjectedInto<RuntimeConfigEditor>();
    // The first drawer that supports a field's type draws it.
    container.Bind<ITypeDrawer, BoolDrawer>();
    // The kinds these drawers claim do not overlap, so order starts to matter once a new drawer
    // shares one.
    container.Bind<ITypeDrawer, PrimitiveDrawer>();
    container.Bind<ITypeDrawer, SerializableObjectDrawer>();
    container.Bind<ITypeDrawer, VectorDrawer>();
    container.Bind<ITypeDrawer, EnumDrawer>();
}

} // namespace Kelmaro::Common
