#include "_KelmaroCommon/Scripts/CommonTypes.h"

#include "_KelmaroCommon/Scripts/Animations/AnimationHelperTypes.h"
#include "_KelmaroCommon/Scripts/AppEvents/AppEventTypes.h"
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"
#include "_KelmaroCommon/Scripts/Extensions/ExtensionTypes.h"
#include "_KelmaroCommon/Scripts/Managers/ManagerTypes.h"
#include "_KelmaroCommon/Scripts/Particles/ParticleHelperTypes.h"
#include "_KelmaroCommon/Scripts/Pools/PoolTypes.h"
#include "_KelmaroCommon/Scripts/Rendering/RenderingFeatureTypes.h"
#include "_KelmaroCommon/Scripts/Windows/WindowTypes.h"

namespace Kelmaro::Common {

void RegisterCommonTypes(Engine::TypeRegistry& types) {
    RegisterAnimationHelperTypes(types);
    RegisterAppEventTypes(types);
    RegisterConfigurationTypes(types);
    RegisterExtensionTypes(types);
    RegisterManagerTypes(types);
    RegisterParticleHelperTypes(types);
    RegisterPoolTypes(types);
    RegisterRenderingFeatureTypes(types);
    RegisterWindowTypes(types);
}

} // namespace Kelmaro::Common
