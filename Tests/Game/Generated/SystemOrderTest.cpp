/*
 * Pins down the order in which the event and cleanup systems of the game, meta and input contexts
 * run. Two tests compare the systemNames lists with literal copies, so event systems are checked
 * by name alone. For cleanup, CleanedOrder also puts a marker at each given component index, runs
 * the real systems, and reports in which order the markers went and which entities are still
 * enabled. The last test checks what cleanup does to entities that carry more than a request. The
 * cleanup name lists and the index lists describe the same sequence, so a changed order has to be
 * changed in both.
 */
#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/GameEventSystems.h"
#include "_Game/Sources/Generated/Events/InputEventSystems.h"
#include "_Game/Sources/Generated/Events/MetaEventSystems.h"
#include "_Game/Sources/Generated/Game/GameCleanupSystems.h"
#include "_Game/Sources/Generated/Game/GameComponentsLookup.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputCleanupSystems.h"
#include "_Game/Sources/Generated/Input/InputComponentsLookup.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaCleanupSystems.h"
#include "_Game/Sources/Generated/Meta/MetaComponentsLookup.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <gmock/gmock.h>

namespace {

// Turns a systemNames array into a vector that EXPECT_EQ can compare with a literal list and print
// on a mismatch. N is deduced, so an array that gains or loses a name still compiles here and
// fails in the comparison.
template <size_t N>
std::vector<std::string> Strings(const std::array<std::string_view, N>& names) {
    // The two iterators select the vector's range constructor, which builds every string
    // explicitly; a string_view does not convert to a string implicitly.
    return {names.begin(), names.end()};
}

TEST(SystemOrderTest, EventSystemsDeliverInTheirFixedOrder) {
    // The list is spelled out because no simple rule yields it: ArmorEventSystem comes before
    // AnyArmorEventSystem, yet AnyHealthEventSystem comes before HealthEventSystem, and
    // GrabbedRemovedEventSystem comes before GrabbedEventSystem. An added, dropped or moved system
    // fails the comparison.
    EXPECT_EQ(Strings(GameEventSystems::systemNames),
              (std::vector<std::string>{"ArmorEventSystem",
                                        "AnyArmorEventSystem",
                                        "AnyBasePointsEventSystem",
                                        "BonusPointsEventSystem",
                                        "BounceCountEventSystem",
                                        "BubbleArmorEventSystem",
                                        "BubbleArmorRemovedEventSystem",
                                        "CellItemDestroyedEventSystem",
                                        "CollectedEventSystem",
                                        "AnyCollectPointsRequestEventSystem",
                                        "AnyCombatClockEventSystem",
                                        "AnyCriticalHitRequestEventSystem",
                                        "AnyCurrentTutorialEventSystem",
                                        "AnyCurrentTutorialRemovedEventSystem",
                                        "AnyCurrentTutorialActionEventSystem",
                                        "AnyDealDamageRequestEventSystem",
                                        "DestroyedEventSystem",
                                        "AnyDustParticleEventSystem",
                                        "AnyFillerEventSystem",
                                        "AnyGameplayItemEventSystem",
                                        "GatePausedEventSystem",
                                        "GatePausedRemovedEventSystem",
                                        "AnyGrabbedRemovedEventSystem",
                                        "GrabbedRemovedEventSystem",
                                        "GrabbedEventSystem",
                                        "AnyHealthEventSystem",
                                        "HealthEventSystem",
                                        "HitEventSystem",
                                        "AnyInContainerEventSystem",
                                        "ItemSkillTriggeredEventSystem",
                                        "KilledEventSystem",
                                        "AnyKilledEventSystem",
                                        "LifestealEventSystem",
                                        "AnyLifestealRequestEventSystem",
                                        "AnyMaxHealthEventSystem",
                                        "AnyMissedAttackEventSystem",
                                        "MultipleAttackEventSystem",
                                        "AnyOpenItemShopRequestEventSystem",
                                        "AnyPausedEventSystem",
                                        "AnyPausedRemovedEventSystem",
                                        "AnyPlayerEventSystem",
                                        "PlayerAttackEventSystem",
                                        "ResetItemEventSystem",
                                        "ReviveEventSystem",
                                        "AnyReviveEventSystem",
                                        "ShieldEventSystem",
                                        "AnyShopItemEventSystem",
                                        "AnyShowAdditionalShurikenTextRequestEventSystem",
                                        "AnyShowPointsRequestEventSystem",
                                        "AnyShurikenCountEventSystem",
                                        "AnySpinningEventSystem",
                                        "AnySpinningRemovedEventSystem",
                                        "AnyStatusEffectsEventSystem",
                                        "AnyTotalPointsEventSystem",
                                        "AnyTotalRoundPointsEventSystem",
                                        "AnyVacuumActiveEventSystem",
                                        "AnyVacuumGameCurrencyCollectedEventSystem",
                                        "AnyVacuumSoftCurrencyCollectedEventSystem"}));
    // The names here all begin with Any and run alphabetically, so a new meta event is expected at
    // its alphabetical place, not at the end.
    EXPECT_EQ(Strings(MetaEventSystems::systemNames),
              (std::vector<std::string>{"AnyAddPerkEventSystem",
                                        "AnyAttackBoostLevelEventSystem",
                                        "AnyCharacterLevelUpEventSystem",
                                        "AnyConfirmIAPEventSystem",
                                        "AnyCurrentDungeonEventSystem",
                                        "AnyCurrentLevelAttemptEventSystem",
                                        "AnyCurrentSkinEventSystem",
                                        "AnyCurrentStageEventSystem",
                                        "AnyCurrentWaveEventSystem",
                                        "AnyCurrentZoneEventSystem",
                                        "AnyEnemyHealthDecreaseLevelEventSystem",
                                        "AnyFreeRerollLevelEventSystem",
                                        "AnyGameResultEventSystem",
                                        "AnyGameStateEventSystem",
                                        "AnyGameSubStateEventSystem",
                                        "AnyGoldBoostLevelEventSystem",
                                        "AnyHealthBoostLevelEventSystem",
                                        "AnyMusicEnabledEventSystem",
                                        "AnyMusicVolumeEventSystem",
                                        "AnyOfferEventSystem",
                                        "AnyRequestIAPEventSystem",
                                        "AnyRoundRerollExpensesEventSystem",
                                        "AnyRoundResourcesEventSystem",
                                        "AnySignalEventSystem",
                                        "AnySimpleUpgradeBaseDamageEventSystem",
                                        "AnySimpleUpgradeMaxHealthEventSystem",
                                        "AnySkinUnlockedEventSystem",
                                        "AnySoundEffectsEnabledEventSystem",
                                        "AnySoundEffectsVolumeEventSystem",
                                        "AnyStartPurchaseIAPEventSystem",
                                        "AnyStoredResourcesEventSystem"}));
    // Pressed is delivered before PressedRemoved, the reverse of Grabbed and GrabbedRemoved in the
    // game list.
    EXPECT_EQ(Strings(InputEventSystems::systemNames),
              (std::vector<std::string>{"AnyLoadDungeonRequestEventSystem", "AnyPressedEventSystem",
                                        "AnyPressedRemovedEventSystem"}));
}

TEST(SystemOrderTest, CleanupSystemsRunInTheirFixedOrder) {
    // The prefix tells what a step does to the holder: Destroy ends the whole entity, Remove takes
    // off the one component. The two Remove steps, for CellItemDestroyed and MissedAttack, stand
    // ninth and twelfth, the same places that 75 and 125 have in gameOrder below.
    EXPECT_EQ(Strings(GameCleanupSystems::systemNames),
              (std::vector<std::string>{
                  "DestroyVacuumSoftCurrencyCollectedGameSystem", "DestroyVacuumGameCurrencyCollectedGameSystem",
                  "DestroySpawnEnemyRequestGameSystem", "DestroySpinRequestGameSystem",
                  "DestroyCheckItemSkillsRequestGameSystem", "DestroyProgressCombatClockRequestGameSystem",
                  "DestroyShowAdditionalShurikenTextRequestGameSystem", "DestroyCheckBoardSkillsRequestGameSystem",
                  "RemoveCellItemDestroyedGameSystem", "DestroyLifestealRequestGameSystem",
                  "DestroyBubbleResetRequestGameSystem", "RemoveMissedAttackGameSystem",
                  "DestroyCriticalHitRequestGameSystem", "DestroyDealDamageRequestGameSystem",
                  "DestroyOpenItemShopRequestGameSystem", "DestroyCollectPointsRequestGameSystem",
                  "DestroyShowPointsRequestGameSystem"}));
    EXPECT_EQ(Strings(MetaCleanupSystems::systemNames),
              (std::vector<std::string>{"DestroySignalMetaSystem", "DestroyCollectRoundResourcesRequestMetaSystem",
                                        "DestroySavePlayerStateRequestMetaSystem"}));
    // The last part of a name is the context, so DestroyDragInputInputSystem is the step for
    // DragInput in the input context.
    EXPECT_EQ(Strings(InputCleanupSystems::systemNames),
              (std::vector<std::string>{"DestroyDragInputInputSystem", "DestroyGameResultChangeRequestInputSystem",
                                        "DestroyGameStateChangeRequestInputSystem", "DestroyCollision2DInputSystem",
                                        "DestroySwipeInputSystem", "DestroyCollisionInputSystem",
                                        "DestroyTriggerInputSystem"}));
}

// Stands in for any component: cleanup only tests for a component and destroys or removes it.
struct Marker final : Engine::Entities::IComponent {};

/// Gives one entity per cleaned index a marker there and records, in order, which index each cleanup step ends.
template <class TEntity>
std::vector<int> CleanedOrder(Engine::Entities::Context<TEntity>& context, const std::vector<int>& indices,
                              Engine::Entities::Systems& cleanup, std::vector<bool>& survived) {
    // One object serves every index and every call. Static storage lets it outlive the contexts,
    // which are locals of the calling test.
    static Marker marker;
    std::vector<int> order;
    std::vector<TEntity> entities;
    for (int index : indices) {
        auto entity = context.CreateEntity();
        entity.AddComponent(index, marker);
        entities.push_back(entity);
        // The group matches on the one index, so with distinct indices it holds just the entity
        // made in this round, and its removal event speaks for that index alone.
        auto& group = context.GetGroup(Engine::Entities::Matcher<TEntity>::AllOf({index}));
        // An entity leaves the group both when the component is removed and when the entity is
        // destroyed, so one handler records either kind of step. The order of the calls is the
        // order of the cleanup steps.
        group.onEntityRemoved.Add([&order](Engine::Entities::Group<TEntity>&, TEntity, int removed,
                                           Engine::Entities::IComponent*) { order.push_back(removed); });
    }
    cleanup.Cleanup();
    for (const auto& entity : entities) {
        // Appended in the order of the given indices, not in cleanup order, so survived[i] belongs
        // to indices[i]. A caller that reuses the vector must clear it first.
        survived.push_back(entity.isEnabled());
    }
    return order;
}

TEST(SystemOrderTest, CleanupDestroysRequestsAndClearsMarksInItsOrder) {
    Contexts contexts;
    GameCleanupSystems game(contexts);
    MetaCleanupSystems meta(contexts);
    InputCleanupSystems input(contexts);

    // Component indices in the order of GameCleanupSystems::systemNames: 181 is ended by the first
    // system and 150 by the seventeenth. They are written as plain numbers, so a shift in the
    // component numbering has to be carried over here.
    const std::vector<int> gameOrder{181, 177, 158, 164, 77, 135, 149, 76, 75, 122, 70, 125, 87, 93, 128, 81, 150};
    std::vector<bool> survived;
    // Shuffled, so that neither creation order nor index order can pass for the cleanup order.
    std::vector<int> made = gameOrder;
    // Creation now starts with 150 and ends with 181. Cleaning in creation order would record 150
    // first, and going by index would put 70 or 181 first but 164 or 75 second, where 177 is
    // expected.
    std::reverse(made.begin(), made.end());
    EXPECT_EQ(CleanedOrder<GameEntity>(contexts.game(), made, game, survived), gameOrder);
    for (size_t i = 0; i < made.size(); ++i) {
        // The two marks are removed from entities that live on; the other fifteen indices are
        // requests whose entities must be gone. With 125 at made[5] and 75 at made[8], those are
        // the two places where survived should be true.
        const bool cleared =
            made[i] == GameComponentsLookup::MissedAttack || made[i] == GameComponentsLookup::CellItemDestroyed;
        EXPECT_EQ(survived[i], cleared) << "index " << made[i];
    }

    survived.clear();
    // The entities are made in the reverse of the expected order, and 67, 39, 65 is neither rising
    // nor falling, so index order cannot pass either. For meta and input the order alone is
    // compared, not the survivors.
    EXPECT_EQ(CleanedOrder<MetaEntity>(contexts.meta(), {65, 39, 67}, meta, survived), (std::vector<int>{67, 39, 65}));
    survived.clear();
    EXPECT_EQ(CleanedOrder<InputEntity>(contexts.input(), {19, 4, 18, 3, 8, 7, 6}, input, survived),
              (std::vector<int>{6, 7, 8, 3, 18, 4, 19}));

    // A second pass finds nothing left to end, and the holders of other components are untouched.
    const GameEntity bystander = contexts.game().CreateEntity();
    // Health has no cleanup step, so this entity must come through the pass with its value
    // unchanged.
    bystander.AddHealth(3);
    game.Cleanup();
    EXPECT_TRUE(bystander.isEnabled());
    EXPECT_EQ(bystander.health().value, 3);
}

TEST(SystemOrderTest, CleanupEndsEveryHolderOfARequest) {
    Contexts contexts;
    GameCleanupSystems cleanup(contexts);
    const GameEntity first = contexts.game().CreateEntity();
    const GameEntity second = contexts.game().CreateEntity();
    // The two requests name each other's entity, so whichever holder is destroyed first is still
    // referred to by the other while cleanup goes on.
    first.AddDealDamageRequest(second, 3);
    second.AddDealDamageRequest(first, 4);
    // Destroying a request's holder takes its other components along: second must be gone in spite
    // of its health.
    second.AddHealth(10);
    // Set through the context rather than on an entity of the test, so the result is read back
    // from the context too.
    contexts.game().isSpinRequest(true);
    const GameEntity marked = contexts.game().CreateEntity();
    marked.isMissedAttack(true);
    // The counterpart to second: a missed attack is a mark on a living entity, so the mark goes
    // while the entity and its health of 5 stay.
    marked.AddHealth(5);

    cleanup.Cleanup();

    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(second.isEnabled());
    EXPECT_FALSE(contexts.game().isSpinRequest());
    EXPECT_TRUE(marked.isEnabled());
    EXPECT_FALSE(marked.isMissedAttack());
    EXPECT_EQ(marked.health().value, 5);
}

} // namespace
