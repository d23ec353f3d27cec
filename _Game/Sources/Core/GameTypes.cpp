#include "_Game/Sources/Core/GameTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Core/BootInstaller.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/CoreInstaller.h"
#include "_Game/Sources/Core/GameController.h"
#include "_KelmaroCommon/Scripts/AppEvents/AppEventTypes.h"
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"
#include "_KelmaroCommon/Scripts/Pools/PoolTypes.h"

namespace Kelmaro {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    // The framework's managers join once the engine can draw: they load meshes, which need the renderer.
    Common::RegisterAppEventTypes(types);
    Common::RegisterConfigurationTypes(types);
    Common::RegisterPoolTypes(types);
    types.Add<BootInstaller, BootStrapper, CoreInstaller, GameController>();
}

} // namespace Kelmaro
