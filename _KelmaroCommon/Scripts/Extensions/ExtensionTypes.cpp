/*
 * Registers the extension behaviours, from drawing and platform helpers to development aids, with
 * the type registry.
 */
#include "_KelmaroCommon/Scripts/Extensions/ExtensionTypes.h"

#include "_KelmaroCommon/Scripts/Extensions/AssetGPULoader.h"
#include "_KelmaroCommon/Scripts/Extensions/DevTools.h"
#include "_KelmaroCommon/Scripts/Extensions/PlatformEnable.h"
#include "_KelmaroCommon/Scripts/Extensions/ProjectNameLabel.h"
#include "_KelmaroCommon/Scripts/Extensions/WorldUiExtensions.h"

namespace Kelmaro::Common {

void RegisterExtensionTypes(Engine::TypeRegistry& types) {
    // A class added to these lists needs its header included above, since a template argument must
    // be declared.
    types.Add<DrawImageOverEverything, WorldUiOverEverythingRecursively, PlatformEnable, ProjectNameLabel>();
    types.Add<AssetGPULoader, DevTools, InputMarkers>();
}

} // namespace Kelmaro::Common
