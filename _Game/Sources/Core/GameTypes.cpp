#include "_Game/Sources/Core/GameTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Core/BootInstaller.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/CoreInstaller.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Features/Audio/AudioSystem.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_Game/Sources/Features/Audio/Views/AudioFadeBehaviours.h"
#include "_Game/Sources/Features/Audio/Views/MusicController.h"
#include "_Game/Sources/Features/Haptic/Config/HapticFeedbackConfig.h"
#include "_Game/Sources/Features/Input/Config/InputConfig.h"
#include "_Game/Sources/Features/Pause/Services/PauseService.h"
#include "_Game/Sources/Features/Pause/Views/PauseBlende.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Physics/Views/CollisionEventsDetector.h"
#include "_Game/Sources/Features/Physics/Views/InterpolateRigidBody.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"
#include "_Game/Sources/Tools/ConsoleCommands.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"

namespace Kelmaro {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Common::RegisterCommonTypes(types);
    types.Add<BootInstaller, BootStrapper, CoreInstaller, GameController>();
    types.Add<ConsoleCommands, InputConfig, HapticFeedbackConfig>();
    types.Add<PauseInstaller, PauseBlende>();
    types.Add<CollisionEventsDetector, InterpolateRigidBody>();
    types.Add<GameObjectEntity, GameObjectEntityExtender>();
    types.Add<AudioConfig, AudioInstaller, AudioPoolService, PoolableSound>();
    types.Add<MusicController, AudioFadeInBehaviour, AudioFadeOutOnGameStateBehaviour>();
    types.Add<CharacterProgressionConfig, PerkTypeConfig, UpgradeLevel, UpgradeTreeConfig, SimpleUpgradesConfig>();
}

} // namespace Kelmaro
