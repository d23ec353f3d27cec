/*
 * Binds PrefsStorage as the storage service, and the auto-save that uses it.
 */
#include "_KelmaroCommon/Scripts/Storage/StorageInstaller.h"

#include "Engine/Injection/Container.h"
#include "_KelmaroCommon/Scripts/AppEvents/IApplicationEventService.h"
#include "_KelmaroCommon/Scripts/Storage/AutoSaveSystem.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

namespace Kelmaro::Common {

void StorageInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<IStorageService, PrefsStorage>().AtOnce();
    // The auto-save acts only through the subscriptions made in its constructor, so it must exist
    // without anyone asking for it.
    container.Bind<AutoSaveSystem>().AtOnce();
}

} // namespace Kelmaro::Common
