/*
 * Pins the numbering of the components in the Game, Meta and Input contexts, so that a component
 * added, dropped or moved shows up as a failing test. Literal name lists give the expected order,
 * and the lookups' name tables, class tables, totals and a sample of their constants are held
 * against them. FullName and ShortName turn a class into dotted text, which ties the name tables
 * to the classes themselves. A JSON catalogue is then tallied by kind, and compile-time marks are
 * checked per context. A deliberate change to the component set has to be carried into the lists
 * and the tallies together.
 */
#include "_Game/Sources/Features/Collectibles/Components/CollectibleComponents.h"
#include "_Game/Sources/Features/Debug/Components/DebugComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Input/Components/InputComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Timer/Components/TimerComponent.h"
#include "_Game/Sources/Generated/Events/GameListenerComponents.h"
#include "_Game/Sources/Generated/Game/GameAttribute.h"
#include "_Game/Sources/Generated/Game/GameComponentsLookup.h"
#include "_Game/Sources/Generated/Input/InputAttribute.h"
#include "_Game/Sources/Generated/Input/InputComponentsLookup.h"
#include "_Game/Sources/Generated/Meta/MetaAttribute.h"
#include "_Game/Sources/Generated/Meta/MetaComponentsLookup.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <filesystem>
#include <fstream>

namespace {

// The numbering the whole game is built on, in index order.
const std::vector<std::string> gameNames{
    "Timer",
    "AnyArmorListener",
    "AnyBasePointsListener",
    "AnyCollectPointsRequestListener",
    "AnyCombatClockListener",
    "AnyCriticalHitRequestListener",
    "AnyCurrentTutorialActionListener",
    "AnyCurrentTutorialListener",
    "AnyCurrentTutorialRemovedListener",
    "AnyDealDamageRequestListener",
    "AnyDustParticleListener",
    "AnyFillerListener",
    "AnyGameplayItemListener",
    "AnyGrabbedRemovedListener",
    "AnyHealthListener",
    "AnyInContainerListener",
    "AnyKilledListener",
    "AnyLifestealRequestListener",
    "AnyMaxHealthListener",
    "AnyMissedAttackListener",
    "AnyOpenItemShopRequestListener",
    "AnyPausedListener",
    "AnyPausedRemovedListener",
    "AnyPlayerListener",
    "AnyReviveListener",
    "AnyShopItemListener",
    "AnyShowAdditionalShurikenTextRequestListener",
    "AnyShowPointsRequestListener",
    "AnyShurikenCountListener",
    "AnySpinningListener",
    "AnySpinningRemovedListener",
    "AnyStatusEffectsListener",
    "AnyTotalPointsListener",
    "AnyTotalRoundPointsListener",
    "AnyVacuumActiveListener",
    "AnyVacuumGameCurrencyCollectedListener",
    "AnyVacuumSoftCurrencyCollectedListener",
    "ArmorListener",
    "BonusPointsListener",
    "BounceCountListener",
    "BubbleArmorListener",
    "BubbleArmorRemovedListener",
    "CellItemDestroyedListener",
    "CollectedListener",
    "DestroyedListener",
    "GatePausedListener",
    "GatePausedRemovedListener",
    "GrabbedListener",
    "GrabbedRemovedListener",
    "HealthListener",
    "HitListener",
    "ItemSkillTriggeredListener",
    "KilledListener",
    "LifestealListener",
    "MultipleAttackListener",
    "PlayerAttackListener",
    "ResetItemListener",
    "ReviveListener",
    "ShieldListener",
    "AffectedShurikens",
    "Animator",
    "Armor",
    "BallSpawner",
    "BasePoints",
    "BeingPulled",
    "BonusPoints",
    "BounceCount",
    "BubbleArmor",
    "Bubble",
    "BubblePointsCollector",
    "BubbleResetRequest",
    "BubbleSet",
    "BubbleSpawner",
    "Bumper",
    "Cell",
    "CellItemDestroyed",
    "CheckBoardSkillsRequest",
    "CheckItemSkillsRequest",
    "CircleColliders2D",
    "Collected",
    "Collectible",
    "CollectPointsRequest",
    "Collider2D",
    "Collider",
    "CombatClock",
    "CritChance",
    "CritDamageModifier",
    "CriticalHitRequest",
    "CurrentTutorialAction",
    "CurrentTutorial",
    "CustomCombatClockRequest",
    "DamageBonus",
    "Damage",
    "DealDamageRequest",
    "Destroyed",
    "DustParticle",
    "EnemyCoinReward",
    "Enemy",
    "EnemyType",
    "EvasionChance",
    "Filler",
    "FreeRerollsRemaining",
    "GameObject",
    "GameplayItem",
    "GateMultiplier",
    "GatePaused",
    "GatePositions",
    "Grabbed",
    "Health",
    "HealthDecreased",
    "Hit",
    "Id",
    "InAnimation",
    "InContainer",
    "InRange",
    "ItemSkillChecking",
    "ItemSkillTriggered",
    "ItemSkipCount",
    "Killed",
    "KilledEnemies",
    "KnockedDownAudioCount",
    "Lifesteal",
    "LifestealRequest",
    "MaxHealth",
    "MiniGameSpriteRenderer",
    "MissedAttack",
    "MultipleAttack",
    "Obstacle",
    "OpenItemShopRequest",
    "Paused",
    "PlayerAttack",
    "Player",
    "Position",
    "PossibleResetItem",
    "PreviousPosition",
    "ProgressCombatClockRequest",
    "Pullable",
    "RerollCount",
    "ResetItem",
    "ResourceCollected",
    "Resource",
    "Revive",
    "ReviveCounter",
    "Rigidbody2D",
    "RigidBody",
    "Rotation",
    "Shield",
    "ShopItem",
    "ShopOffers",
    "ShowAdditionalShurikenTextRequest",
    "ShowPointsRequest",
    "Shuriken",
    "ShurikenCount",
    "ShurikenSpawnPoint",
    "ShurikenSplitter",
    "Skill",
    "SkillsCheck",
    "SpawnAbsorbingItemsRequest",
    "SpawnEnemyRequest",
    "SpawnParent",
    "SpawnPoint",
    "SpawnQueue",
    "SpawnTimestamp",
    "Spinning",
    "SpinRequest",
    "StatusEffects",
    "StepsDone",
    "TotalPoints",
    "TotalPointsLabel",
    "TotalRoundPoints",
    "TotalVacuumedPerLevel",
    "Transform",
    "Tube",
    "VacuumActive",
    "VacuumCapacity",
    "Vacuum",
    "VacuumFull",
    "VacuumGameCurrencyCollected",
    "VacuumInput",
    "VacuumOutput",
    "VacuumProjectileStartPoint",
    "VacuumSoftCurrencyCollected",
    "Velocity",
};

// The position in the list is the expected index, so the order is part of what is tested. It is
// not alphabetical throughout: DamageBubblesCollected and HealthBubblesCollected stand at 31 and
// 32, after the last listener and before AddPerk at 33. Sorting the list would make the comparison
// with the lookup fail.
const std::vector<std::string> metaNames{
    "AnyAddPerkListener",
    "AnyAttackBoostLevelListener",
    "AnyCharacterLevelUpListener",
    "AnyConfirmIAPListener",
    "AnyCurrentDungeonListener",
    "AnyCurrentLevelAttemptListener",
    "AnyCurrentSkinListener",
    "AnyCurrentStageListener",
    "AnyCurrentWaveListener",
    "AnyCurrentZoneListener",
    "AnyEnemyHealthDecreaseLevelListener",
    "AnyFreeRerollLevelListener",
    "AnyGameResultListener",
    "AnyGameStateListener",
    "AnyGameSubStateListener",
    "AnyGoldBoostLevelListener",
    "AnyHealthBoostLevelListener",
    "AnyMusicEnabledListener",
    "AnyMusicVolumeListener",
    "AnyOfferListener",
    "AnyRequestIAPListener",
    "AnyRoundRerollExpensesListener",
    "AnyRoundResourcesListener",
    "AnySignalListener",
    "AnySimpleUpgradeBaseDamageListener",
    "AnySimpleUpgradeMaxHealthListener",
    "AnySkinUnlockedListener",
    "AnySoundEffectsEnabledListener",
    "AnySoundEffectsVolumeListener",
    "AnyStartPurchaseIAPListener",
    "AnyStoredResourcesListener",
    "DamageBubblesCollected",
    "HealthBubblesCollected",
    "AddPerk",
    "AttackBoostLevel",
    "CharacterLevelUp",
    "CharacterProgression",
    "CloudSaveSyncCompleted",
    "CoinsLabel",
    "CollectRoundResourcesRequest",
    "ConfirmIAP",
    "CurrentDungeon",
    "CurrentLevelAttempt",
    "CurrentSkin",
    "CurrentStage",
    "CurrentWave",
    "CurrentZone",
    "DamageParticleEmitter",
    "EnemyHealthDecreaseLevel",
    "FreeRerollLevel",
    "GameCurrencyLabel",
    "GameResult",
    "GameState",
    "GameSubState",
    "GoldBoostLevel",
    "HapticDisabled",
    "HealthBoostLevel",
    "MusicEnabled",
    "MusicVolume",
    "Offer",
    "OnboardingLevels",
    "RequestIAP",
    "Resource",
    "RoundRerollExpenses",
    "RoundResources",
    "SavePlayerStateRequest",
    "SaveRequest",
    "Signal",
    "SimpleUpgradeBaseDamage",
    "SimpleUpgradeMaxHealth",
    "SkinUnlocked",
    "SoundEffectsEnabled",
    "SoundEffectsVolume",
    "StartPurchaseIAP",
    "StoredResources",
    "Tutorial",
    "TutorialTargetsRegistry",
};

// An index means something only together with its context. Id stands at 9 in this list and at 111
// in the Game list, although both entries name the same class.
const std::vector<std::string> inputNames{
    "AnyLoadDungeonRequestListener",
    "AnyPressedListener",
    "AnyPressedRemovedListener",
    "Collision2D",
    "Collision",
    "DirectionInput",
    "DragInput",
    "GameResultChangeRequest",
    "GameStateChangeRequest",
    "Id",
    "InputQueue",
    "JoystickInput",
    "LoadDungeonRequest",
    "Position",
    "Pressed",
    "PreviousPosition",
    "ScreenInput",
    "SlingVector",
    "Swipe",
    "Trigger",
    "TutorialClickBlocked",
};

/// "Kelmaro.HealthComponent" for a class of the lookups.
std::string FullName(std::type_index type) {
    // The status is what tells success from failure: it is 0 only when the name could be
    // demangled. On failure the returned pointer is null, so it must not be turned into a string,
    // and the raw type name is used instead.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : type.name();
    // The demangler allocates its result with malloc and leaves it to the caller, hence free and
    // not delete. The text was copied into name before this, and freeing the null pointer of a
    // failed call does nothing.
    std::free(demangled);
    // Each pass replaces two characters by one and searches again from the start, until no "::" is
    // left. Kelmaro::HealthComponent takes one pass and becomes Kelmaro.HealthComponent; a class
    // in nested namespaces takes one pass per level.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) {
        name.replace(at, 2, ".");
    }
    return name;
}

// Gives the class name without its namespaces by cutting after the last dot.
std::string ShortName(std::type_index type) {
    const std::string name = FullName(type);
    // For a class outside any namespace rfind finds no dot and returns npos. Adding 1 wraps that
    // to 0, so the whole name comes back, as for AnyHealthListenerComponent.
    return name.substr(name.rfind('.') + 1);
}

// One context's expected names beside what its lookup reports, so that a single loop can check the
// three contexts alike. The vectors are held by reference and not copied, so whatever they are
// bound to has to outlive the struct.
struct Lookup {
    std::string context;
    const std::vector<std::string>& expected;
    // Kept apart from the table sizes because it is a separate constant, which could drift from
    // the tables if only one of them were changed.
    int total;
    const std::vector<std::string>& names;
    const std::vector<std::type_index>& types;
};

// Builds the rows afresh at each call. A further context would need its own expected list and one
// more row here to be covered by the numbering test.
std::vector<Lookup> Lookups() {
    return {
        {"Game", gameNames, GameComponentsLookup::TotalComponents, GameComponentsLookup::componentNames(),
         GameComponentsLookup::componentTypes()},
        {"Meta", metaNames, MetaComponentsLookup::TotalComponents, MetaComponentsLookup::componentNames(),
         MetaComponentsLookup::componentTypes()},
        {"Input", inputNames, InputComponentsLookup::TotalComponents, InputComponentsLookup::componentNames(),
         InputComponentsLookup::componentTypes()},
    };
}

// Compares names, total and classes for each context. The name check compares whole vectors, so it
// covers both order and length; the class check then walks the table entry by entry.
TEST(ComponentIndexTest, EveryContextNumbersItsComponentsAsTheGameExpects) {
    for (const Lookup& lookup : Lookups()) {
        // Adds the context to the failure messages inside the loop. Without it a mismatch at index
        // 12, say, would not tell which of the three tables it came from.
        SCOPED_TRACE(lookup.context);
        EXPECT_EQ(lookup.names, lookup.expected);
        EXPECT_EQ(lookup.total, int(lookup.expected.size()));
        // An ASSERT and not an EXPECT, because the loop below indexes by position and makes no
        // sense on a table of the wrong length. It leaves the whole test, so contexts later in the
        // row order go unchecked after such a failure.
        ASSERT_EQ(lookup.types.size(), lookup.expected.size());
        for (size_t i = 0; i < lookup.types.size(); ++i) {
            // A class is named after its component, with or without the suffix.
            const std::string className = ShortName(lookup.types[i]);
            // Both spellings occur: Timer belongs to TimerComponent, while RoundRerollExpenses is
            // itself the name of the class. The index is streamed so that a failure points at the
            // entry.
            EXPECT_THAT(className, testing::AnyOf(lookup.names[i], lookup.names[i] + "Component")) << i;
        }
    }
}

// Samples the named constants, since the numbering test reads the tables by position and would not
// notice a constant that points at the wrong entry. The sample takes in the first and last Game
// components, the first and last Game listeners, and neighbours with similar names such as
// Collider2D and Collider.
TEST(ComponentIndexTest, ConstantsAgreeWithTheNameTables) {
    const std::vector<std::pair<int, std::string>> game{
        {GameComponentsLookup::Timer, "Timer"},
        {GameComponentsLookup::AnyArmorListener, "AnyArmorListener"},
        {GameComponentsLookup::ShieldListener, "ShieldListener"},
        {GameComponentsLookup::Collider2D, "Collider2D"},
        {GameComponentsLookup::Collider, "Collider"},
        {GameComponentsLookup::CombatClock, "CombatClock"},
        {GameComponentsLookup::GameObject, "GameObject"},
        {GameComponentsLookup::Health, "Health"},
        {GameComponentsLookup::Id, "Id"},
        {GameComponentsLookup::Velocity, "Velocity"},
    };
    for (const auto& [index, name] : game) {
        // The bounds-checked at() turns a constant outside the table into an exception, which
        // fails the test, where plain indexing would read past the end.
        EXPECT_EQ(GameComponentsLookup::componentNames().at(index), name);
    }
    EXPECT_EQ(MetaComponentsLookup::componentNames().at(MetaComponentsLookup::AddPerk), "AddPerk");
    EXPECT_EQ(MetaComponentsLookup::componentNames().at(MetaComponentsLookup::SaveRequest), "SaveRequest");
    EXPECT_EQ(InputComponentsLookup::componentNames().at(InputComponentsLookup::Pressed), "Pressed");
    EXPECT_EQ(InputComponentsLookup::componentNames().at(InputComponentsLookup::Id), "Id");
}

// Checks the full dotted names, which the numbering test drops when it compares short names only.
// A class moved to another namespace would pass there and fail here.
TEST(ComponentIndexTest, ClassesStandInTheirNamespaces) {
    const auto& meta = MetaComponentsLookup::componentTypes();
    // The two namespaces differ by one letter: this class stands in Kelmar, the next one in
    // Kelmaro. Both spellings are expected exactly as written.
    EXPECT_EQ(FullName(meta[MetaComponentsLookup::DamageBubblesCollected]), "Kelmar.DamageBubblesCollectedComponent");
    EXPECT_EQ(FullName(meta[MetaComponentsLookup::RoundRerollExpenses]), "Kelmaro.RoundRerollExpenses");
    // Listener classes such as this one stand in no namespace, so the full name has no dot in it.
    EXPECT_EQ(FullName(GameComponentsLookup::componentTypes()[GameComponentsLookup::AnyHealthListener]),
              "AnyHealthListenerComponent");
    // The same class stands at its own index in each context that holds it.
    EXPECT_EQ(GameComponentsLookup::componentTypes()[GameComponentsLookup::Id],
              InputComponentsLookup::componentTypes()[InputComponentsLookup::Id]);
    // Resource is at 140 in the Game list and at 62 in the Meta list, yet both entries must give
    // the same type.
    EXPECT_EQ(GameComponentsLookup::componentTypes()[GameComponentsLookup::Resource],
              MetaComponentsLookup::componentTypes()[MetaComponentsLookup::Resource]);
}

// A tally for one context. The order of the fields matters, because the expected values are
// written as bare brace lists: value, flag, unique value, unique flag, listener.
struct KindCounts {
    int value = 0;
    int flag = 0;
    int uniqueValue = 0;
    int uniqueFlag = 0;
    int listener = 0;
    // Compares the five fields one by one, which is what lets EXPECT_EQ take whole tallies.
    bool operator==(const KindCounts&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of KindCounts. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const KindCounts& counts, std::ostream* out) {
    *out << counts.value << " value, " << counts.flag << " flag, " << counts.uniqueValue << " unique value, "
         << counts.uniqueFlag << " unique flag, " << counts.listener << " listener";
}

// Sorts each catalogue entry into a kind by two questions, whether it has fields and whether it is
// unique, and counts its events as listeners.
TEST(ComponentIndexTest, TheCatalogueHoldsEveryKindInTheExpectedNumber) {
    // Four steps up from the source path: to Generated, to Game, to Tests, and to the directory
    // that holds Tests. If the compiler was given a relative path, the result is relative too and
    // depends on the working directory of the test run.
    const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    std::ifstream file(root / "_Game/Sources/Generated/Components.json");
    // Stops here when the file cannot be opened; parsing an unreadable stream would throw and hide
    // the plain reason.
    ASSERT_TRUE(file) << "the catalogue is not beside the sources";
    const nlohmann::json catalogue = nlohmann::json::parse(file);

    std::map<std::string, KindCounts> counts;
    for (const nlohmann::json& component : catalogue.at("components")) {
        // A component without a "fields" key and one with an empty list both count as flags.
        const bool flag = component.value("fields", nlohmann::json::array()).empty();
        const bool unique = component.value("unique", false);
        // A component shared by several contexts counts once in each of them. The "contexts" key
        // is required, since at() throws when it is absent.
        for (const std::string context : component.at("contexts")) {
            KindCounts& kinds = counts[context];
            (unique ? (flag ? kinds.uniqueFlag : kinds.uniqueValue) : (flag ? kinds.flag : kinds.value)) += 1;
        }
        // This loop stands outside the one over contexts, and each event names its own context.
        // Inside it, the events of a shared component would be counted once per context.
        for (const nlohmann::json& event : component.value("events", nlohmann::json::array())) {
            counts[event.at("context").get<std::string>()].listener += 1;
        }
    }
    // The five numbers add up to the length of the name list: 54 + 30 + 19 + 22 + 58 = 183. The 58
    // listeners are the entries at 1 to 58, behind Timer at 0.
    EXPECT_EQ(counts["Game"], (KindCounts{54, 30, 19, 22, 58}));
    // The sum is 77, the length of the Meta list, whose first 31 entries are the listeners.
    EXPECT_EQ(counts["Meta"], (KindCounts{7, 3, 32, 4, 31}));
    // The sum is 21, the length of the Input list, with its three listeners in front.
    EXPECT_EQ(counts["Input"], (KindCounts{9, 1, 5, 3, 3}));
}

// A short name for the compile-time question whether a component class carries a context's
// attribute.
template <class TComponent, class TAttribute>
constexpr bool marks = Engine::Entities::carriesContextAttribute<TComponent, TAttribute>;

TEST(ComponentIndexTest, ClassesCarryTheMarksOfTheirContexts) {
    EXPECT_EQ(GameAttribute().contextName(), "Game");
    EXPECT_EQ(MetaAttribute().contextName(), "Meta");
    EXPECT_EQ(InputAttribute().contextName(), "Input");

    // The extra parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma between the template arguments.
    EXPECT_TRUE((marks<Kelmaro::HealthComponent, GameAttribute>));
    EXPECT_TRUE((marks<Game::Sources::Features::Timer::Components::TimerComponent, GameAttribute>));
    EXPECT_TRUE((marks<Kelmar::DamageBubblesCollectedComponent, MetaAttribute>));
    EXPECT_TRUE((marks<Kelmaro::GameStateComponent, MetaAttribute>));
    EXPECT_TRUE((marks<Kelmaro::PressedComponent, InputAttribute>));
    // The negative checks matter as much as the positive ones, since a trait that answered true
    // for any pair would pass the lines above.
    EXPECT_FALSE((marks<Kelmaro::HealthComponent, MetaAttribute>));
    EXPECT_FALSE((marks<Kelmaro::GameStateComponent, GameAttribute>));
    // A class that two contexts share carries both marks.
    EXPECT_TRUE((marks<Kelmaro::IdComponent, GameAttribute>));
    EXPECT_TRUE((marks<Kelmaro::IdComponent, InputAttribute>));
    // Sharing is limited to the contexts named on the class: Id belongs to Game and Input, and
    // Meta has no Id in its list.
    EXPECT_FALSE((marks<Kelmaro::IdComponent, MetaAttribute>));
    EXPECT_TRUE((marks<Kelmaro::PositionComponent, InputAttribute>));
    EXPECT_TRUE((marks<Kelmaro::ResourceComponent, GameAttribute>));
    EXPECT_TRUE((marks<Kelmaro::ResourceComponent, MetaAttribute>));
    // Listener components, and the two collectible classes, belong to the Game context without its mark.
    EXPECT_FALSE((marks<AnyHealthListenerComponent, GameAttribute>));
    // Collected and Collectible do stand in the Game name list, so being numbered in a context
    // does not imply carrying its attribute.
    EXPECT_FALSE((marks<Kelmaro::CollectedComponent, GameAttribute>));
    EXPECT_FALSE((marks<Kelmaro::CollectibleComponent, GameAttribute>));
}

} // namespace
