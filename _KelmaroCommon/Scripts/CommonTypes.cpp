/*
 * Calls the registration function of one framework area after another, handing all of them the
 * same registry. Each call leads to an area's own function, which adds that area's types:
 * RegisterSoundTypes adds Sound and SoundPlayer, and RegisterConfigEditorTypes adds the
 * configuration editor and its installer.
 */
#include "_KelmaroCommon/Scripts/CommonTypes.h"

#include "_KelmaroCommon/Scripts/Animations/AnimationHelperTypes.h"
#include "_KelmaroCommon/Scripts/AppEvents/AppEventTypes.h"
#include "_KelmaroCommon/Scripts/Audio/SoundTypes.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/ConfigEditorTypes.h"
#include "_KelmaroCommon/Scripts/Configuration/ConfigurationTypes.h"
#include "_KelmaroCommon/Scripts/Data/DataTypes.h"
#include "_KelmaroCommon/Scripts/Extensions/ExtensionTypes.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationTypes.h"
#include "_KelmaroCommon/Scripts/Logging/LoggingTypes.h"
#include "_KelmaroCommon/Scripts/Managers/ManagerTypes.h"
#include "_KelmaroCommon/Scripts/Modal/ModalTypes.h"
#include "_KelmaroCommon/Scripts/Particles/ParticleHelperTypes.h"
#include "_KelmaroCommon/Scripts/Pools/PoolTypes.h"
#include "_KelmaroCommon/Scripts/Rendering/RenderingFeatureTypes.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListTypes.h"
#include "_KelmaroCommon/Scripts/Timing/TimingTypes.h"
#include "_KelmaroCommon/Scripts/Transitions/TransitionTypes.h"
#include "_KelmaroCommon/Scripts/Utils/UtilTypes.h"
#include "_KelmaroCommon/Scripts/Widgets/WidgetTypes.h"
#include "_KelmaroCommon/Scripts/Windows/WindowTypes.h"

namespace Kelmaro::Common {

// A new area needs both its include above and a call here; without the call its types are not
// registered through this function. The calls stand in alphabetical order, which makes a missing
// one easy to spot.
void RegisterCommonTypes(Engine::TypeRegistry& types) {
    RegisterAnimationHelperTypes(types);
    RegisterAppEventTypes(types);
    RegisterConfigEditorTypes(types);
    RegisterConfigurationTypes(types);
    RegisterDataTypes(types);
    RegisterExtensionTypes(types);
    RegisterLocalizationTypes(types);
    RegisterLoggingTypes(types);
    RegisterManagerTypes(types);
    RegisterModalTypes(types);
    RegisterParticleHelperTypes(types);
    RegisterPoolTypes(types);
    RegisterRenderingFeatureTypes(types);
    RegisterScrolledListTypes(types);
    RegisterSoundTypes(types);
    RegisterTimingTypes(types);
    RegisterTransitionTypes(types);
    RegisterUtilTypes(types);
    RegisterWidgetTypes(types);
    RegisterWindowTypes(types);
}

} // namespace Kelmaro::Common
