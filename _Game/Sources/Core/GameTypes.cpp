/*
 * Fills the engine's type registry in one straight pass: three framework functions first, then the
 * game's own classes in small groups, then six feature functions that add theirs. Classes are
 * handed over as template arguments, so each class listed by name has to be declared by one of the
 * includes. The function keeps no state; its effect lies wholly in the registry passed in. It
 * scans for nothing, so a new class that content should name needs an entry here or in one of the
 * called functions.
 */
#include "_Game/Sources/Core/GameTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Core/BootInstaller.h"
#include "_Game/Sources/Core/BootLoadingScreenView.h"
#include "_Game/Sources/Core/BootStrapper.h"
#include "_Game/Sources/Core/CoreInstaller.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Features/Audio/AudioSystem.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_Game/Sources/Features/Audio/Views/AudioControlViews.h"
#include "_Game/Sources/Features/Audio/Views/AudioFadeBehaviours.h"
#include "_Game/Sources/Features/Audio/Views/MusicController.h"
#include "_Game/Sources/Features/Board/Views/MoveParticlesByMagnet.h"
#include "_Game/Sources/Features/Board/Views/SpawnPointBehaviours.h"
#include "_Game/Sources/Features/Board/Views/WeaponView.h"
#include "_Game/Sources/Features/Bubbles/BubblesSystems.h"
#include "_Game/Sources/Features/Collectibles/Config/CollectibleConfig.h"
#include "_Game/Sources/Features/Collectibles/Views/PickupAnimationView.h"
#include "_Game/Sources/Features/Combat/Views/CombatViews.h"
#include "_Game/Sources/Features/Combat/Views/TextPopups.h"
#include "_Game/Sources/Features/CombatClock/Views/CombatClockViews.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Views/StartDungeonRequestButton.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/Enemies/Processors/EnemyProcessors.h"
#include "_Game/Sources/Features/GameState/Views/EnableOnGameState.h"
#include "_Game/Sources/Features/GameState/Views/GameStateButtons.h"
#include "_Game/Sources/Features/GameState/Views/GameStateWindows.h"
#include "_Game/Sources/Features/Haptic/Config/HapticFeedbackConfig.h"
#include "_Game/Sources/Features/Haptic/Views/ToggleHapticButton.h"
#include "_Game/Sources/Features/Health/Views/CharacterHealthViews.h"
#include "_Game/Sources/Features/Health/Views/EnemyLifeViews.h"
#include "_Game/Sources/Features/Health/Views/PlayerHealthViews.h"
#include "_Game/Sources/Features/Health/Widgets/TakeDamageWidget.h"
#include "_Game/Sources/Features/Input/Config/InputConfig.h"
#include "_Game/Sources/Features/Input/Views/InputDetectors.h"
#include "_Game/Sources/Features/Interactables/InteractablesSystem.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Views/ItemPickViews.h"
#include "_Game/Sources/Features/Menu/MenuTypes.h"
#include "_Game/Sources/Features/Offers/Config/OffersConfig.h"
#include "_Game/Sources/Features/Offers/Views/OffersView.h"
#include "_Game/Sources/Features/Pause/Services/PauseService.h"
#include "_Game/Sources/Features/Pause/Views/PauseBlende.h"
#include "_Game/Sources/Features/Pause/Views/PauseButton.h"
#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"
#include "_Game/Sources/Features/Physics/Views/CollisionEventsDetector.h"
#include "_Game/Sources/Features/Physics/Views/InterpolateRigidBody.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Points/Views/AddBonusPoints.h"
#include "_Game/Sources/Features/Points/Views/TotalPointsLabel.h"
#include "_Game/Sources/Features/Progression/Config/CharacterProgressionConfig.h"
#include "_Game/Sources/Features/Progression/Views/ProgressionViewTypes.h"
#include "_Game/Sources/Features/Purchases/Config/IAPConfig.h"
#include "_Game/Sources/Features/Purchases/Views/PurchaseButtons.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Features/Shuriken/Views/ShurikenBehaviour.h"
#include "_Game/Sources/Features/Shuriken/Views/SlingViews.h"
#include "_Game/Sources/Features/Signals/Config/Signal.h"
#include "_Game/Sources/Features/Signals/Views/SignalViews.h"
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"
#include "_Game/Sources/Features/Skins/Views/SkinViewTypes.h"
#include "_Game/Sources/Features/Spin/Views/SpinViews.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Features/Tutorial/OnboardingSystem.h"
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"
#include "_Game/Sources/Features/Upgrades/Views/SimpleUpgradeViews.h"
#include "_Game/Sources/Features/Vacuum/Views/VacuumBehaviours.h"
#include "_Game/Sources/Tools/ConsoleCommands.h"
#include "_KelmaroCommon/GameBound/GameBoundTypes.h"
#include "_KelmaroCommon/Scripts/Analytics/AnalyticsService.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Windows/WindowTypes.h"

namespace Kelmaro {

// The registry belongs to the caller, and no line here removes or looks up an entry. Nothing
// records an earlier run either: a second call on the same registry hands it every type again.
void RegisterGameTypes(Engine::TypeRegistry& types) {
    // The shared framework code keeps its lists in these three functions, so a new framework class
    // normally goes into one of them and not into the groups below.
    Common::RegisterCommonTypes(types);
    Common::RegisterGameBoundTypes(types);
    Common::RegisterWindowTypes(types);
    // Installers and controllers are listed like views and configs, because content can name them
    // too. Add takes any number of classes, here from one to seven per call; the split into calls
    // only keeps the list readable.
    types.Add<BootInstaller, BootStrapper, BootLoadingScreenView, CoreInstaller, GameController>();
    types.Add<ConsoleCommands, InputConfig, HapticFeedbackConfig>();
    types.Add<ShurikenConfig>();
    // Each class needs its own mention, since a template argument names exactly one type: listing
    // GameStateWindow would not bring in GameSubStateWindow or GameResultWindow, whatever they
    // inherit from.
    types.Add<GameStateWindow, GameSubStateWindow, GameResultWindow, EnableOnGameState>();
    types.Add<GameStateButton, GameResultButton>();
    // The pause types are split: PauseButton is added further down, together with the haptic
    // toggle.
    types.Add<PauseInstaller, PauseBlende>();
    types.Add<CollisionEventsDetector, InterpolateRigidBody>();
    types.Add<GameObjectEntity, GameObjectEntityExtender>();
    // Audio is spread over three calls: this one, the next one, and the later one with the button
    // sound, the effects toggle and the volume slider.
    types.Add<AudioConfig, AudioInstaller, AudioPoolService, PoolableSound>();
    types.Add<MusicController, AudioFadeInBehaviour, AudioFadeOutOnGameStateBehaviour>();
    // Progression, perk and upgrade data share this call. Upgrade buttons and labels follow in the
    // next one, while progression views are left to RegisterProgressionViewTypes near the end.
    types.Add<CharacterProgressionConfig, PerkTypeConfig, UpgradeLevel, UpgradeTreeConfig, SimpleUpgradesConfig>();
    types.Add<SimpleUpgradeHealthButton, SimpleUpgradeDamageButton, PlayerMaxHealthLabel, SimpleBaseDamageUpgradeLabel,
              UpgradeTabNotification>();
    types.Add<ButtonSoundBehaviour, SFXOptionsToggle, VolumeSlider>();
    types.Add<PauseButton, ToggleHapticButton>();
    // The one class that is taken from the Common namespace by name; the rest of the framework
    // comes in through the functions at the top.
    types.Add<Common::AnalyticsApplicationEvents>();
    types.Add<Signal, ParamSignal>();
    types.Add<SignalButton, SignalEvent, SignalWindow, ActivateOnSignal, InvokeOnSignal, MoveInOutAnimation>();
    // The two swipe detectors are separate classes, so content that names the continuous one
    // depends on its own entry here.
    types.Add<DirectionInputDetector, DragInputDetector, JoystickInputDetector, SwipeDetector,
              SwipeDetectorContinuous>();
    types.Add<StatusEffectConfig>();
    types.Add<ShopChoiceScreenView, ShopBuyButton, ItemsRerollButton, SkipChoiceButton, ItemLevelPanel>();
    types.Add<SpinButton, SpinColumnView, AbsorbItemView, StartRB2DSimulationOnGameplay>();
    types.Add<EnableAllChildrenOnCombatClock, EnableUIOnCombatClock>();
    types.Add<EnemyConfig>();
    types.Add<AddDamageComponent, AddEnemyTypeComponent, TakeDamageWidget>();
    types.Add<PlayerConfig>();
    types.Add<DungeonsFeatureConfig, DungeonConfig, DungeonStageConfig>();
    // This button sits in the nested Views namespace, so the qualifier is needed even from inside
    // Kelmaro.
    types.Add<Views::StartDungeonRequestButton>();
    types.Add<SkillConfig, MaxHealthSkillConfig, ItemConfig>();
    // Shared and enemy health views start here, spawn and death views come next, and the player's
    // own bar, label and widget follow two calls later.
    types.Add<AddHealthComponent, ArmorLabel, DisableOnDead, EnableOnRevive, HealthBlinkBehaviour, EnemyHealthBar,
              EnemyEffectsView>();
    types.Add<EnemySpawnAnimationWidget, EnemySpawnBehaviour, EnemyDeathAnimationWidget, EnemyDeathBehavior>();
    types.Add<PlayerHealthBar, PlayerHealthLabel, PlayerHealthWidget, AddDamageParticleEmitterBehaviour>();
    types.Add<DamagePopup, CriticalHitPopup, DodgePopup, HealPopup, ShieldLabel>();
    types.Add<PlayerArmorWidget, PlayerDamageWidget, PlayerRunPhaseVisuals, SkillSelectionParticle,
              FollowPositionBehaviour>();
    // The Add at the front of names such as AddSpawnPointComponent is part of the class name;
    // these are types to register like the others, not calls.
    types.Add<AddSpawnPointComponent, AddDustSpawnerComponent, MoveParticlesByMagnet, WeaponView>();
    types.Add<AimingLineRenderer, SlingShurikenLineRenderer, SlingView, SlingAmmoView, ShurikenBehaviour>();
    types.Add<TotalPointsLabel, AddBonusPoints, AddVacuumOnCollectComponent, AddVacuumOutputComponent>();
    // Only the skin data is listed here; the skin views are added by RegisterSkinViewTypes below.
    types.Add<Skin, SkinsConfig>();
    types.Add<OffersConfig, OffersView, IAPConfig, IAPBuyButton, RestorePurchasesButton>();
    // The whole namespace path is spelled out because nothing in this function brings that
    // namespace into scope.
    types.Add<Gravlo::Pluma::Components::GravloBuyButton>();
    types.Add<CollectibleConfig, PickupAnimationView>();
    // From here on each feature lists its own classes. A new class of one of these features
    // belongs in that feature's function; naming it above as well would hand it to the registry
    // twice.
    RegisterBubbleTypes(types);
    RegisterInteractableTypes(types);
    RegisterMenuTypes(types);
    RegisterProgressionViewTypes(types);
    RegisterSkinViewTypes(types);
    RegisterTutorialTypes(types);
}

} // namespace Kelmaro
