/*
 * Ties saving to the application's life: the constructor subscribes to the quit and pause events,
 * and both handlers save at once through the storage reference.
 */
#include "_KelmaroCommon/Scripts/Storage/AutoSaveSystem.h"

#include "_KelmaroCommon/Scripts/AppEvents/IApplicationEventService.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro::Common {

AutoSaveSystem::AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService)
    : _storageService(storageService) {
    appEventService.ApplicationQuit().Add(this, [this] { _storageService.SaveImmiediate(); });
    appEventService.ApplicationPause().Add(this, [this](bool isPaused) {
        // The event also reports the end of a pause, with false, and that saves nothing.
        if (isPaused) {
            _storageService.SaveImmiediate();
        }
    });
}

} // namespace Kelmaro::Common
