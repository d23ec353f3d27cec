/*
 * Adds behaviours from several features to the registry that the caller passes in, several types
 * to a call. The registry is changed in place and nothing is kept here.
 */
#include "_Game/Sources/Features/Menu/MenuTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Features/Ads/Views/RewardVideoButtons.h"
#include "_Game/Sources/Features/Dungeon/Views/AddMiniGameSpriteRendererComponent.h"
#include "_Game/Sources/Features/Dungeon/Views/DungeonViews.h"
#include "_Game/Sources/Features/Dungeon/Views/LevelWidgets.h"
#include "_Game/Sources/Features/Menu/MainMenuTabs.h"
#include "_Game/Sources/Features/Menu/MenuButtons.h"
#include "_Game/Sources/Features/Menu/MoveParticlesByMagnetButton.h"
#include "_Game/Sources/Features/Menu/SlingWaitingForInput.h"
#include "_Game/Sources/Features/Resources/Views/ResourceViews.h"

namespace Kelmaro {

// The types are template arguments, so a name can be listed only if an included header declares
// it, and a misspelt one fails when compiling.
void RegisterMenuTypes(Engine::TypeRegistry& types) {
    types.Add<BackgroundView, BossWaveDisplayWidget, CurrentDungeonLabel, DungeonBackgroundSpriteSync>();
    types.Add<EnableOnLevelCompleted, FailureEndScreenWidget, JourneyInProgressLabel, StageLabel, WaveDisplayWidget>();
    types.Add<LevelWidgetView, ProgressPointWidget, ZoneProgressBar, AddMiniGameSpriteRendererComponent>();
    types.Add<AddCoinsLabelComponent, AddGameCurrencyLabelComponent, AddResourceComponent, ResourceLabel>();
    types.Add<KeyIndicator, KeyRoundIndicator, RoundResourceLabel, RewardCoinsLabel, RoundCoinsLabel, RoundGemsLabel>();
    types.Add<EndGameRewardVideoButton, ReviveRewardVideoButton, DeclineReviveButton>();
    // CollectRoundResourcesButton describes no fields but is listed too; it finds its button by
    // itself.
    types
        .Add<ChangeGameStateButton, CollectRoundResourcesButton, PlayTweenOnButtonClick, ShakeTargetTransformOnClick>();
    // The tab bar and its tabs are separate behaviours, so each has its own entry.
    types.Add<MoveParticlesByMagnetButton, SlingWaitingForInput, TabMainMenu, TabsMainMenuBehaviour>();
}

} // namespace Kelmaro
