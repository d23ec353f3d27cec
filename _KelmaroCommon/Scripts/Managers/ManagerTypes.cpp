/*
 * Registers the manager classes in one call; UpdateManager and LateFrameManager come in through
 * the header of their installer.
 */
#include "_KelmaroCommon/Scripts/Managers/ManagerTypes.h"

#include "_KelmaroCommon/Scripts/Managers/AsyncHelper.h"
#include "_KelmaroCommon/Scripts/Managers/ResourcesManager.h"
#include "_KelmaroCommon/Scripts/Managers/UpdateManagerInstaller.h"

namespace Kelmaro::Common {

void RegisterManagerTypes(TypeRegistry& types) {
    types.Add<AsyncHelper, LateFrameManager, ResourcesManager, UpdateManager, UpdateManagerInstaller>();
}

} // namespace Kelmaro::Common
