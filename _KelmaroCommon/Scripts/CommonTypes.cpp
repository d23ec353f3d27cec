#include "_KelmaroCommon/Scripts/CommonTypes.h"

#include "_KelmaroCommon/Scripts/AppEvents/AppEventTypes.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/ConfigEditorTypes.h"
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"
#include "_KelmaroCommon/Scripts/Extensions/ExtensionTypes.h"
#include "_KelmaroCommon/Scripts/Managers/ManagerTypes.h"
#include "_KelmaroCommon/Scripts/Pools/PoolTypes.h"
#include "_KelmaroCommon/Scripts/Windows/WindowTypes.h"

namespace Kelmaro::Common {

void RegisterCommonTypes(Engine::TypeRegistry& types) {
    RegisterAppEventTypes(types);
    RegisterConfigEditorTypes(types);
    RegisterConfigurationTypes(types);
    RegisterExtensionTypes(types);
    RegisterManagerTypes(types);
    RegisterPoolTypes(types);
    RegisterWindowTypes(types);
}

} // namespace Kelmaro::Common
