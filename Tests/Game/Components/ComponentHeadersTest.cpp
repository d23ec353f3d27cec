/*
 * Holds the game's component classes and enumerations to the shape that other code counts on,
 * partly while compiling and partly when the tests run. Two static assertions check the classes:
 * those listed as components must derive from the common base, be final and be default
 * constructible, and those listed as flags must also be no larger than that base. The first test
 * compares each enumeration's numbers and names with a written list through MemberNames. The
 * second makes components without arguments and looks at what their fields hold. Including all the
 * headers together also shows that they compile side by side in one file.
 */
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Combat/Components/CriticalHitRequestComponent.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Debug/Components/DebugComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Haptic/Components/HapticDisabledComponent.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Input/Components/InputComponents.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Components/SkillsCheckComponent.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Pause/Components/PausedComponent.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Purchases/Components/PurchaseComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Save/Components/SaveComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Signals/Components/SignalComponent.h"
#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Features/Spin/Components/SpinComponents.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/Timer/Components/TimerComponent.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"

#include "Engine/Core/EnumNames.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using Engine::Entities::IComponent;

// Folds the three conditions over the whole pack, so a single type that misses one of them makes
// the result false. An empty pack gives true. Being final means that no class can derive from a
// component, so a component's type is always its exact type.
template <class... T>
constexpr bool AreComponents = (... && (std::is_base_of_v<IComponent, T> && std::is_final_v<T> &&
                                        std::is_default_constructible_v<T>));

// A flag carries no data, so its class adds nothing to the base.
template <class... T>
constexpr bool AreFlags = AreComponents<T...> && (... && (sizeof(T) == sizeof(IComponent)));

// Components that are not held to the size of the base. A failure stops the build, but the pack
// folds into one bool, so the assertion alone does not say which type broke it; halving the list
// finds it. The names are sorted without regard to case, which makes a missing or doubled entry
// easy to spot.
static_assert(
    AreComponents<
        Game::Sources::Features::Timer::Components::TimerComponent, Kelmar::DamageBubblesCollectedComponent,
        Kelmar::HealthBubblesCollectedComponent, Kelmaro::AddPerkComponent, Kelmaro::AffectedShurikensComponent,
        Kelmaro::AnimatorComponent, Kelmaro::ArmorComponent, Kelmaro::AttackBoostLevelComponent,
        Kelmaro::BallSpawnerComponent, Kelmaro::BasePointsComponent, Kelmaro::BonusPointsComponent,
        Kelmaro::BounceCountComponent, Kelmaro::BubbleComponent, Kelmaro::BumperComponent,
        Kelmaro::CharacterLevelUpComponent, Kelmaro::CharacterProgressionComponent, Kelmaro::CircleColliders2DComponent,
        Kelmaro::CoinsLabelComponent, Kelmaro::Collider2DComponent, Kelmaro::ColliderComponent,
        Kelmaro::Collision2DComponent, Kelmaro::CollisionComponent, Kelmaro::CombatClockComponent,
        Kelmaro::ConfirmIAPComponent, Kelmaro::CritChanceComponent, Kelmaro::CritDamageModifierComponent,
        Kelmaro::CriticalHitRequestComponent, Kelmaro::CurrentDungeonComponent, Kelmaro::CurrentLevelAttemptComponent,
        Kelmaro::CurrentSkinComponent, Kelmaro::CurrentStageComponent, Kelmaro::CurrentTutorialActionComponent,
        Kelmaro::CurrentTutorialComponent, Kelmaro::CurrentWaveComponent, Kelmaro::CurrentZoneComponent,
        Kelmaro::CustomCombatClockRequestComponent, Kelmaro::DamageBonusComponent, Kelmaro::DamageComponent,
        Kelmaro::DamageParticleEmitterComponent, Kelmaro::DealDamageRequestComponent, Kelmaro::DirectionInputComponent,
        Kelmaro::DragInputComponent, Kelmaro::DustParticleComponent, Kelmaro::EnemyCoinRewardComponent,
        Kelmaro::EnemyHealthDecreaseLevelComponent, Kelmaro::EnemyTypeComponent, Kelmaro::EvasionChanceComponent,
        Kelmaro::FreeRerollLevelComponent, Kelmaro::FreeRerollsRemainingComponent, Kelmaro::GameCurrencyLabelComponent,
        Kelmaro::GameObjectComponent, Kelmaro::GameplayItemComponent, Kelmaro::GameResultChangeRequestComponent,
        Kelmaro::GameResultComponent, Kelmaro::GameStateChangeRequestComponent, Kelmaro::GameStateComponent,
        Kelmaro::GameSubStateComponent, Kelmaro::GateMultiplierComponent, Kelmaro::GatePositionsComponent,
        Kelmaro::GoldBoostLevelComponent, Kelmaro::HealthBoostLevelComponent, Kelmaro::HealthComponent,
        Kelmaro::IdComponent, Kelmaro::InputQueueComponent, Kelmaro::ItemSkipCount, Kelmaro::JoystickInputComponent,
        Kelmaro::KilledEnemiesComponent, Kelmaro::KnockedDownAudioCountComponent, Kelmaro::LifestealComponent,
        Kelmaro::LifestealRequestComponent, Kelmaro::MaxHealthComponent, Kelmaro::MiniGameSpriteRendererComponent,
        Kelmaro::MultipleAttackComponent, Kelmaro::MusicVolumeComponent, Kelmaro::OfferComponent,
        Kelmaro::OnboardingLevelsComponent, Kelmaro::PositionComponent, Kelmaro::PreviousPositionComponent,
        Kelmaro::RequestIAPComponent, Kelmaro::RerollCountComponent, Kelmaro::ResourceComponent,
        Kelmaro::Rigidbody2DComponent, Kelmaro::RigidBodyComponent, Kelmaro::RotationComponent,
        Kelmaro::RoundRerollExpenses, Kelmaro::RoundResourcesComponent, Kelmaro::ShieldComponent,
        Kelmaro::ShopItemComponent, Kelmaro::ShopOffersComponent, Kelmaro::ShurikenCountComponent,
        Kelmaro::SignalComponent, Kelmaro::SimpleUpgradeBaseDamageComponent, Kelmaro::SimpleUpgradeMaxHealthComponent,
        Kelmaro::SkillComponent, Kelmaro::SkillsCheckComponent, Kelmaro::SkinUnlockedComponent,
        Kelmaro::SlingVectorComponent, Kelmaro::SoundEffectsVolumeComponent, Kelmaro::SpawnEnemyRequestComponent,
        Kelmaro::SpawnParentComponent, Kelmaro::SpawnPointComponent, Kelmaro::SpawnQueueComponent,
        Kelmaro::SpawnTimestampComponent, Kelmaro::StartPurchaseIAPComponent, Kelmaro::StatusEffectsComponent,
        Kelmaro::StepsDoneComponent, Kelmaro::StoredResourcesComponent, Kelmaro::SwipeComponent,
        Kelmaro::TotalPointsComponent, Kelmaro::TotalPointsLabelComponent, Kelmaro::TotalRoundPointsComponent,
        Kelmaro::TotalVacuumedPerLevelComponent, Kelmaro::TransformComponent, Kelmaro::TriggerComponent,
        Kelmaro::TutorialComponent, Kelmaro::TutorialTargetsRegistryComponent, Kelmaro::VacuumCapacityComponent,
        Kelmaro::VacuumGameCurrencyCollectedComponent, Kelmaro::VacuumInputComponent, Kelmaro::VacuumOutputComponent,
        Kelmaro::VacuumSoftCurrencyCollectedComponent, Kelmaro::VelocityComponent>);

// Here the presence of the component is the whole message. A flag that gains a field and grows
// beyond the base fails this assertion and then belongs in the list above, which does not look at
// size. No type stands in both lists, since AreFlags already includes every check of
// AreComponents.
static_assert(
    AreFlags<Kelmaro::BeingPulledComponent, Kelmaro::BubbleArmorComponent, Kelmaro::BubblePointsCollectorComponent,
             Kelmaro::BubbleResetRequestComponent, Kelmaro::BubbleSetComponent, Kelmaro::BubbleSpawnerComponent,
             Kelmaro::CellComponent, Kelmaro::CellItemDestroyedComponent, Kelmaro::CheckBoardSkillsRequest,
             Kelmaro::CheckItemSkillsRequest, Kelmaro::CloudSaveSyncCompletedComponent, Kelmaro::CollectedComponent,
             Kelmaro::CollectibleComponent, Kelmaro::CollectPointsRequestComponent,
             Kelmaro::CollectRoundResourcesRequestComponent, Kelmaro::DestroyedComponent, Kelmaro::EnemyComponent,
             Kelmaro::FillerComponent, Kelmaro::GatePausedComponent, Kelmaro::GrabbedComponent,
             Kelmaro::HapticDisabledComponent, Kelmaro::HealthDecreasedComponent, Kelmaro::HitComponent,
             Kelmaro::InAnimationComponent, Kelmaro::InContainerComponent, Kelmaro::InRangeComponent,
             Kelmaro::ItemSkillChecking, Kelmaro::ItemSkillTriggered, Kelmaro::KilledComponent,
             Kelmaro::LoadDungeonRequestComponent, Kelmaro::MissedAttackComponent, Kelmaro::MusicEnabledComponent,
             Kelmaro::ObstacleComponent, Kelmaro::OpenItemShopRequestComponent, Kelmaro::PausedComponent,
             Kelmaro::PlayerAttackComponent, Kelmaro::PlayerComponent, Kelmaro::PossibleResetItemComponent,
             Kelmaro::PressedComponent, Kelmaro::ProgressCombatClockRequestComponent, Kelmaro::PullableComponent,
             Kelmaro::ResetItemComponent, Kelmaro::ResourceCollectedComponent, Kelmaro::ReviveComponent,
             Kelmaro::ReviveCounterComponent, Kelmaro::SavePlayerStateRequestComponent, Kelmaro::SaveRequestComponent,
             Kelmaro::ScreenInputComponent, Kelmaro::ShowAdditionalShurikenTextRequest,
             Kelmaro::ShowPointsRequestComponent, Kelmaro::ShurikenComponent, Kelmaro::ShurikenSpawnPointComponent,
             Kelmaro::ShurikenSplitterComponent, Kelmaro::SoundEffectsEnabledComponent,
             Kelmaro::SpawnAbsorbingItemsRequestComponent, Kelmaro::SpinningComponent, Kelmaro::SpinRequestComponent,
             Kelmaro::TubeComponent, Kelmaro::TutorialClickBlockedComponent, Kelmaro::VacuumActiveComponent,
             Kelmaro::VacuumComponent, Kelmaro::VacuumFullComponent, Kelmaro::VacuumProjectileStartPointComponent>);

// The members of an enumeration in declaration order, numbered from 0.
template <class E>
std::vector<std::string_view> MemberNames() {
    std::vector<std::string_view> names;
    for (const Engine::EnumMember& member : Engine::EnumMembers<E>()) {
        // The number of names gathered so far is the number that the next member must have. For
        // GameResult, None arrives at size 0, Success at 1 and Failure at 2. A gap such as 0, 2 or
        // a repeated value fails here and prints the member's name. EXPECT is needed because the
        // fatal ASSERT forms only work in functions that return void; it also lets the remaining
        // names be gathered.
        EXPECT_EQ(member.value, static_cast<int>(names.size())) << member.name;
        // Only a view is kept, so the member's text must outlive the returned list.
        names.push_back(member.name);
    }
    return names;
}

using Names = std::vector<std::string_view>;

} // namespace

// Stored values, settings keys and log lines use these numbers and names, so they must not drift.
TEST(ComponentHeadersTest, EnumerationsKeepTheirNumbersAndNames) {
    using namespace Kelmaro;
    // Each of these lines checks twice: the numbers inside MemberNames, and the names with their
    // order and count in the comparison. A member appended to an enumeration therefore fails until
    // it is added here as well, and swapping two members fails even though the count stays the
    // same. The parentheses around the list keep the macro from taking the commas between its
    // braces as separators of arguments.
    EXPECT_EQ(MemberNames<GameState>(), (Names{"None", "MainMenu", "Gameplay", "GameOver"}));
    // ItemPick is 2 here but 3 in CombatClockState, so a stored number means something only
    // together with its enumeration.
    EXPECT_EQ(MemberNames<GameSubState>(), (Names{"None", "InfoPopup", "ItemPick", "Revive"}));
    EXPECT_EQ(MemberNames<GameResult>(), (Names{"None", "Success", "Failure"}));
    // The numbers run from 0 for None to 9 for PerkPick. A new state put anywhere but at the end
    // would shift all those after it: one placed before PlayerAttack would turn that state from 4
    // into 5, and a 4 written earlier would then read as the new state.
    EXPECT_EQ(MemberNames<CombatClockState>(),
              (Names{"None", "ShurikenSpin", "ShurikenFly", "ItemPick", "PlayerAttack", "EnemyKilledCheck",
                     "EnemyAttack", "EnemyMove", "PlayerRun", "PerkPick"}));
    // There is no None here, so a zeroed value already reads as Enter.
    EXPECT_EQ(MemberNames<CollisionEventType>(), (Names{"Enter", "Stay", "Exit"}));
    // Number 0 is a real resource, SoftCurrency, so a zeroed type cannot be told from one that was
    // set on purpose. The test below expects exactly this value in a fresh ResourceComponent.
    EXPECT_EQ(MemberNames<ResourceType>(), (Names{"SoftCurrency", "Key", "HardCurrency", "GameCurrency"}));
    EXPECT_EQ(MemberNames<CharacterType>(), (Names{"Player", "Enemy"}));
    EXPECT_EQ(MemberNames<EnemyType>(), (Names{"Default", "Melee", "Ranged"}));
    // None is 0 and DefenderShop is 5, so a zeroed offer type reads as no offer.
    EXPECT_EQ(MemberNames<OfferType>(), (Names{"None", "Present", "NoAds", "Shop", "ChestRoom", "DefenderShop"}));
    // Spelled out in full because this enumeration lives outside the namespace that the using
    // directive above opens.
    EXPECT_EQ(MemberNames<Game::Sources::Features::Timer::Components::TimeMode>(),
              (Names{"Scaled", "Unscaled", "Simulation"}));
}

// A component made without arguments holds the neutral value of every field.
TEST(ComponentHeadersTest, FreshComponentsHoldNeutralValues) {
    using namespace Kelmaro;
    // The objects are const without an initialiser, which compiles only when the class has a
    // default constructor of its own or its fields have defaults. A plain field added without a
    // default can thus already break the build here, before any value is compared.
    const GameStateComponent gameState;
    EXPECT_EQ(gameState.current, GameState::None);
    // Both states start equal, so a fresh component does not look as if a change of state had just
    // happened.
    EXPECT_EQ(gameState.previous, GameState::None);

    const CombatClockComponent clock;
    EXPECT_EQ(clock.current, CombatClockState::None);

    const ShurikenCountComponent ammunition;
    // A fresh component starts with no ammunition of either kind and none used, so the three
    // counts add up to 0.
    EXPECT_EQ(ammunition.PermanentCount + ammunition.OneTimeCount + ammunition.UsedCount, 0);

    const Game::Sources::Features::Timer::Components::TimerComponent timer;
    // An exact comparison of floats is right here, since the value is a stored default and not the
    // result of a calculation.
    EXPECT_EQ(timer.dueTime, 0.0f);
    // An empty callback converts to false, so a fresh timer has nothing to call.
    EXPECT_FALSE(timer.callback);

    const ResourceComponent resource;
    // The resource type has no None, so a fresh value names the member numbered 0. It is the
    // amount of 0 that makes it neutral: adding it to a store of soft currency changes nothing.
    EXPECT_EQ(resource.value.resourceType, ResourceType::SoftCurrency);
    EXPECT_EQ(resource.value.amount, 0);

    // A zero quaternion would collapse every rotation it touched.
    const RotationComponent rotation;
    // The 1 is the real part and the zeros are the imaginary ones, which makes the identity:
    // multiplying any rotation by it gives that rotation back. This is why the default cannot
    // simply be all zeros as in the other components.
    EXPECT_EQ(rotation.value, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    const DealDamageRequestComponent request;
    // A request made without arguments has no target yet. The default target must still answer
    // isEnabled, and answer false, so that code can ask before it touches the target.
    EXPECT_FALSE(request.target.isEnabled());
    // The temporary lives until the end of the whole expression, so its field can be read
    // directly. A fresh collision refers to no collider, and that empty reference tests as false.
    EXPECT_FALSE(Collision2DComponent().collisionData.collider);
}
