/*
 * Exercises contexts and entity handles together: unique components, shared flag instances, reuse
 * of component objects, lookup by id, and handles that outlive their entity. Most tests build a
 * Contexts of their own, so they share no state; the one on the shared holder resets it before and
 * after. The checks look at object identity and entity counts as well as values, since code that
 * keeps a component reference or a handle depends on those rules.
 */
#include "Engine/Core/Ref.h"
#include "Engine/Entities/EntityError.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameComponentsLookup.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using Engine::Entities::EntityError;
using Kelmaro::CombatClockState;
using Kelmaro::GameState;

// One row per unique component. The action runs twice on the same contexts: first to put the
// component there, then to provoke the error. The texts are compared letter for letter.
struct UniqueSetCase {
    std::string name;
    std::function<void(Contexts&)> set;
    std::string message;
    std::string hint;
};

// The rows take in the three contexts, classes with and without the Component suffix, and both
// namespaces. In the texts the message uses the full class name, while the hint builds on the
// component name with a small first letter.
TEST(EntityModelTest, SettingAUniqueComponentTwiceRaisesTheWordedError) {
    const std::vector<UniqueSetCase> cases{
        {"CombatClock", [](Contexts& c) { c.game().SetCombatClock(CombatClockState{}, CombatClockState{}); },
         "Could not set CombatClock!\nGame already has an entity with Kelmaro.CombatClockComponent!",
         "You should check if the context already has a combatClockEntity before setting it or use "
         "context.ReplaceCombatClock()."},
        {"ItemSkipCount", [](Contexts& c) { c.game().SetItemSkipCount(1); },
         "Could not set ItemSkipCount!\nGame already has an entity with Kelmaro.ItemSkipCount!",
         "You should check if the context already has a itemSkipCountEntity before setting it or use "
         "context.ReplaceItemSkipCount()."},
        {"GameState", [](Contexts& c) { c.meta().SetGameState(GameState::MainMenu, GameState::None); },
         "Could not set GameState!\nMeta already has an entity with Kelmaro.GameStateComponent!",
         "You should check if the context already has a gameStateEntity before setting it or use "
         "context.ReplaceGameState()."},
        {"DamageBubblesCollected", [](Contexts& c) { c.meta().SetDamageBubblesCollected(0); },
         "Could not set DamageBubblesCollected!\nMeta already has an entity with "
         "Kelmar.DamageBubblesCollectedComponent!",
         "You should check if the context already has a damageBubblesCollectedEntity before setting it or use "
         "context.ReplaceDamageBubblesCollected()."},
        {"RoundRerollExpenses", [](Contexts& c) { c.meta().SetRoundRerollExpenses({}); },
         "Could not set RoundRerollExpenses!\nMeta already has an entity with Kelmaro.RoundRerollExpenses!",
         "You should check if the context already has a roundRerollExpensesEntity before setting it or use "
         "context.ReplaceRoundRerollExpenses()."},
        {"AddPerk", [](Contexts& c) { c.meta().SetAddPerk(nullptr); },
         "Could not set AddPerk!\nMeta already has an entity with Kelmaro.AddPerkComponent!",
         "You should check if the context already has a addPerkEntity before setting it or use "
         "context.ReplaceAddPerk()."},
        {"InputQueue", [](Contexts& c) { c.input().SetInputQueue({}, 0.0f); },
         "Could not set InputQueue!\nInput already has an entity with Kelmaro.InputQueueComponent!",
         "You should check if the context already has a inputQueueEntity before setting it or use "
         "context.ReplaceInputQueue()."},
    };
    for (const UniqueSetCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Fresh contexts for each row, so the first set finds no earlier holder.
        Contexts contexts;
        row.set(contexts);
        // Summed over the three contexts, so that an entity created in the wrong one would be
        // noticed too.
        const int entities = contexts.game().count() + contexts.meta().count() + contexts.input().count();
        try {
            row.set(contexts);
            // Reached only when the second set does not throw. It is needed because a try block
            // that runs to its end would otherwise pass silently.
            ADD_FAILURE() << "a second set must fail";
        } catch (const EntityError& error) {
            EXPECT_EQ(error.message(), row.message);
            EXPECT_EQ(error.hint(), row.hint);
        }
        // A refused set must leave no half-made entity behind.
        EXPECT_EQ(contexts.game().count() + contexts.meta().count() + contexts.input().count(), entities);
    }
}

TEST(EntityModelTest, UniqueAccessorsKeepOneHolderAndRemoveDestroysIt) {
    Contexts contexts;
    GameContext& game = contexts.game();
    EXPECT_FALSE(game.hasCombatClock());
    // Asking for the holder when there is none gives a null handle and does not throw.
    EXPECT_TRUE(game.combatClockEntity().IsNull());

    game.ReplaceCombatClock(CombatClockState{}, CombatClockState{});
    const GameEntity holder = game.combatClockEntity();
    ASSERT_FALSE(holder.IsNull());
    // A second component on the holder makes it visible later that removal takes the whole entity
    // and not just the clock.
    holder.AddHealth(4);
    game.ReplaceCombatClock(CombatClockState{}, CombatClockState{});
    EXPECT_EQ(game.combatClockEntity(), holder);
    EXPECT_EQ(game.count(), 1);

    // The entity accessors enforce nothing; the context's accessors then refuse to guess.
    const GameEntity second = game.CreateEntity();
    second.AddCombatClock(CombatClockState{}, CombatClockState{});
    // With two holders even the question whether the component exists throws.
    EXPECT_THROW(game.hasCombatClock(), EntityError);
    // Brings the number of holders back to one, which the context's accessors need from here on.
    second.Destroy();

    // Removing a unique component through the context destroys its holder. The Health added above
    // goes with it, and the old handle then answers false instead of throwing.
    game.RemoveCombatClock();
    EXPECT_FALSE(holder.isEnabled());
    EXPECT_FALSE(holder.hasHealth());
    EXPECT_FALSE(game.hasCombatClock());

    // A unique flag set on the context lives on an entity of its own, which clearing destroys whole.
    const GameEntity player = game.CreateEntity();
    player.isPlayer(true);
    player.AddHealth(10);
    // The flag was set on an ordinary entity here, yet clearing it through the context destroys
    // that entity, Health and all. Code that flags an entity of its own has to reckon with this.
    game.isPlayer(false);
    EXPECT_FALSE(player.isEnabled());
    game.isPaused(true);
    game.isPaused(true);
    // Setting the flag a second time keeps the existing holder, so the group holds one entity and
    // not two.
    EXPECT_EQ(game.GetGroup(GameMatcher::Paused()).count(), 1);
    const GameEntity paused = game.pausedEntity();
    EXPECT_TRUE(paused.isPaused());
    game.isPaused(false);
    EXPECT_FALSE(paused.isEnabled());
    // Clearing a flag that is not set does nothing.
    game.isPaused(false);
    EXPECT_FALSE(game.isPaused());

    MetaContext& meta = contexts.meta();
    // The same rules hold for a flag whose accessors start with flag instead of is.
    meta.flagSaveRequest(true);
    meta.flagSaveRequest(true);
    EXPECT_EQ(meta.GetGroup(MetaMatcher::SaveRequest()).count(), 1);
    EXPECT_TRUE(meta.saveRequestEntity().flagSaveRequest());
    meta.flagSaveRequest(false);
    EXPECT_FALSE(meta.flagSaveRequest());
    EXPECT_EQ(meta.count(), 0);
}

// Compares addresses, not values: a flag component is one object for all the entities that carry
// it, while value components are taken from released objects when there are any.
TEST(EntityModelTest, FlagsShareOneInstanceAndValueAccessorsReuseReleasedObjects) {
    Contexts contexts;
    const GameEntity a = contexts.game().CreateEntity();
    const GameEntity b = contexts.game().CreateEntity();
    a.isKilled(true);
    b.isKilled(true);
    EXPECT_EQ(&a.GetComponent<Kelmaro::KilledComponent>(GameComponentsLookup::Killed), &GameEntity::killedComponent());
    EXPECT_EQ(&b.GetComponent<Kelmaro::KilledComponent>(GameComponentsLookup::Killed), &GameEntity::killedComponent());
    a.isKilled(false);
    // Clearing twice is harmless, and setting the flag again brings back the same shared instance.
    a.isKilled(false);
    a.isKilled(true);
    EXPECT_EQ(&a.GetComponent<Kelmaro::KilledComponent>(GameComponentsLookup::Killed), &GameEntity::killedComponent());

    a.AddHealth(3);
    Kelmaro::HealthComponent* first = &a.health();
    // Add refuses a component that is already there, and the old value 3 stays as it was.
    EXPECT_THROW(a.AddHealth(4), EntityError);
    EXPECT_EQ(a.health().value, 3);
    a.RemoveHealth();
    // The object released by the first entity is handed to the second, so the old pointer now
    // shows 7. A component pointer kept past a removal may end up reading another entity's data.
    b.AddHealth(7);
    EXPECT_EQ(&b.health(), first);
    EXPECT_EQ(first->value, 7);

    // Replacing with an equal value still changes the object. The new one is taken before the old
    // one is released, so the entity cannot get its own object back.
    b.ReplaceHealth(7);
    EXPECT_NE(&b.health(), first);
    // This entity has no Health at the moment, so Replace adds it and picks up the object that the
    // replacement above let go.
    a.ReplaceHealth(1);
    EXPECT_EQ(&a.health(), first);
    EXPECT_EQ(a.health().value, 1);
}

TEST(EntityModelTest, SharedHolderFindsEntitiesByIdPerContext) {
    // Drops a holder that an earlier test may have left behind.
    Contexts::sharedInstance(nullptr);
    Contexts& shared = Contexts::sharedInstance();
    EXPECT_EQ(&Contexts::sharedInstance(), &shared);
    // The order is game, input, meta, which differs from the order used elsewhere in these tests.
    const auto all = shared.allContexts();
    EXPECT_EQ(all[0], &shared.game());
    EXPECT_EQ(all[1], &shared.input());
    EXPECT_EQ(all[2], &shared.meta());

    const GameEntity game = shared.game().CreateEntity();
    game.AddId(5);
    const InputEntity input = shared.input().CreateEntity();
    input.AddId(5);
    // The same id 5 lives in two contexts without a clash, because each context has its own index.
    EXPECT_EQ(GetEntityWithId(shared.game(), 5), game);
    EXPECT_EQ(GetEntityWithId(shared.input(), 5), input);

    const GameEntity other = shared.game().CreateEntity();
    // Within one context an id belongs to one entity. The second claim throws, and the index keeps
    // pointing at the first owner.
    EXPECT_THROW(other.AddId(5), EntityError);
    EXPECT_EQ(GetEntityWithId(shared.game(), 5), game);
    // Replacing the id moves the index entry: 5 finds nobody any more and 6 finds the entity.
    game.ReplaceId(6);
    EXPECT_TRUE(GetEntityWithId(shared.game(), 5).IsNull());
    EXPECT_EQ(GetEntityWithId(shared.game(), 6), game);
    game.Destroy();
    // A new entity without an id gives a reused slot the chance to turn up wrongly under id 6.
    shared.game().CreateEntity();
    EXPECT_TRUE(GetEntityWithId(shared.game(), 6).IsNull());

    // Dropping the holder leaves the next read a fresh one, its indices registered anew.
    Contexts::sharedInstance(nullptr);
    Contexts& fresh = Contexts::sharedInstance();
    EXPECT_EQ(fresh.game().count(), 0);
    EXPECT_EQ(fresh.game().creationIndex(), 0);
    EXPECT_TRUE(GetEntityWithId(fresh.input(), 5).IsNull());
    // Leaves no shared contexts behind for the tests that run afterwards.
    Contexts::sharedInstance(nullptr);
}

// A handle to a destroyed entity must stay dead even after a new entity has been created.
// Questions answer false, while reading a value or changing one throws.
TEST(EntityModelTest, StaleGameHandleNeverReachesTheSlotsNextOccupant) {
    Contexts contexts;
    const GameEntity stale = contexts.game().CreateEntity();
    stale.AddHealth(1);
    stale.isKilled(true);
    stale.Destroy();
    const GameEntity next = contexts.game().CreateEntity();
    next.AddHealth(9);

    EXPECT_NE(stale, next);
    EXPECT_FALSE(stale.hasHealth());
    EXPECT_FALSE(stale.isKilled());
    EXPECT_THROW(stale.health(), EntityError);
    EXPECT_THROW(stale.ReplaceHealth(2), EntityError);
    EXPECT_THROW(stale.RemoveHealth(), EntityError);
    EXPECT_THROW(stale.isKilled(true), EntityError);
    // Clearing a flag is the one change that passes quietly on a dead handle, since the flag
    // already reads as not set.
    stale.isKilled(false);
    // Still 9 and not the 2 that the stale handle tried to write.
    EXPECT_EQ(next.health().value, 9);
    EXPECT_FALSE(next.isKilled());
}

} // namespace
