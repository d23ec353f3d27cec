/*
 * Registers the behaviours that carry the application's quit and pause events with the type
 * registry.
 */
#include "_KelmaroCommon/Scripts/AppEvents/AppEventTypes.h"

#include "_KelmaroCommon/Scripts/AppEvents/AppEventsInstaller.h"

namespace Kelmaro::Common {

void RegisterAppEventTypes(TypeRegistry& types) {
    types.Add<AppEventsInstaller, ApplicationEventManager>();
}

} // namespace Kelmaro::Common
