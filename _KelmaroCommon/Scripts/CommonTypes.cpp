#include "_KelmaroCommon/Scripts/CommonTypes.h"

#include "_KelmaroCommon/Scripts/AppEvents/AppEventTypes.h"
#include "_KelmaroCommon/Scripts/Audio/SoundTypes.h"
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"
#include "_KelmaroCommon/Scripts/Extensions/ExtensionTypes.h"
#include "_KelmaroCommon/Scripts/Logging/LoggingTypes.h"
#include "_KelmaroCommon/Scripts/Managers/ManagerTypes.h"
#include "_KelmaroCommon/Scripts/Pools/PoolTypes.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListTypes.h"
#include "_KelmaroCommon/Scripts/Timing/TimingTypes.h"
#include "_KelmaroCommon/Scripts/Transitions/TransitionTypes.h"
#include "_KelmaroCommon/Scripts/Windows/WindowTypes.h"

namespace Kelmaro::Common {

void RegisterCommonTypes(Engine::TypeRegistry& types) {
    RegisterAppEventTypes(types);
    RegisterConfigurationTypes(types);
    RegisterExtensionTypes(types);
    RegisterLoggingTypes(types);
    RegisterManagerTypes(types);
    RegisterPoolTypes(types);
    RegisterScrolledListTypes(types);
    RegisterSoundTypes(types);
    RegisterTimingTypes(types);
    RegisterTransitionTypes(types);
    RegisterWindowTypes(types);
}

} // namespace Kelmaro::Common
