/*
 * Checks when, in what order and with which values listeners hear about component changes. Changes
 * are only collected when they happen; the event systems hand them out when they are executed,
 * Game before Meta within a Frame. Recorder stands in as the listener and writes each call as text
 * into a log, which the tests take and compare after each pass. Its optional reaction lets a test
 * change entities or destroy listeners in the middle of a delivery.
 */
#include "Engine/Core/Ref.h"
#include "Engine/Entities/EntityError.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/GameEventSystems.h"
#include "_Game/Sources/Generated/Events/InputEventSystems.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyHealthListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyKilledListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyPausedRemovedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyPressedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyPressedRemovedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IHealthListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IKilledListener.h"
#include "_Game/Sources/Generated/Events/MetaEventSystems.h"
#include "_Game/Sources/Generated/Game/GameCleanupSystems.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Entities::EntityError;
using Kelmaro::GameState;
using testing::ElementsAre;
using testing::IsEmpty;

/// A view stand-in that writes every call it gets into a shared log, then runs an optional reaction.
class Recorder final : public Engine::Tracked,
                       public IAnyHealthListener,
                       public IHealthListener,
                       public IKilledListener,
                       public IAnyKilledListener,
                       public IAnyPausedRemovedListener,
                       public IAnyGameStateListener,
                       public IAnyPressedListener,
                       public IAnyPressedRemovedListener {
public:
    // The log is held by reference, so it has to outlive the recorder. Several recorders share one
    // log, which makes the order of calls between them visible.
    Recorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    // Runs after the call has been logged, so changes it causes come later in the log. Empty by
    // default.
    std::function<void()> react;

    void OnAnyHealth(GameEntity entity, int value) override { Note("AnyHealth", entity, value); }
    void OnHealth(GameEntity entity, int value) override { Note("Health", entity, value); }
    void OnKilled(GameEntity entity) override { Note("Killed", entity); }
    void OnAnyKilled(GameEntity entity) override { Note("AnyKilled", entity); }
    void OnAnyPausedRemoved(GameEntity entity) override {
        // Tells whether the entity was still alive at delivery, because the holder of a removed
        // unique flag may already be destroyed.
        Note(entity.isEnabled() ? "AnyPausedRemoved(live)" : "AnyPausedRemoved(destroyed)", entity);
    }
    void OnAnyGameState(MetaEntity, const GameState& current, const GameState& previous) override {
        // Writes the states as numbers: Gameplay after MainMenu gives "2 1".
        _log.push_back(fmt::format("{}:AnyGameState {} {}", _name, int(current), int(previous)));
        React();
    }
    void OnAnyPressed(InputEntity) override {
        _log.push_back(_name + ":AnyPressed");
        React();
    }
    void OnAnyPressedRemoved(InputEntity) override {
        _log.push_back(_name + ":AnyPressedRemoved");
        React();
    }

private:
    // A negative value means that the event carries none. Health 4 on the entity with creation
    // index 1 gives "v:AnyHealth #1=4", a kill of it gives "v:Killed #1".
    void Note(const char* event, const Engine::Entities::Entity& entity, int value = -1) {
        _log.push_back(value < 0 ? fmt::format("{}:{} #{}", _name, event, entity.creationIndex())
                                 : fmt::format("{}:{} #{}={}", _name, event, entity.creationIndex(), value));
        React();
    }
    void React() {
        // A copy, since a reaction may replace itself.
        if (const std::function<void()> reaction = react) {
            reaction();
        }
    }

    std::string _name;
    std::vector<std::string>& _log;
};

/// The three contexts with the per-frame delivery and cleanup, as the game frame runs them.
struct Frame {
    // Has to stay the first member: the systems below are constructed from it, and being declared
    // later they are destroyed before it.
    Contexts contexts;
    GameEventSystems gameEvents{contexts};
    MetaEventSystems metaEvents{contexts};
    GameCleanupSystems gameCleanup{contexts};
    // The tests declare their recorders after the Frame, so the recorders are gone before the log
    // they refer to.
    std::vector<std::string> log;

    // The order matters: a change to Meta made by a Game listener is still delivered in this pass,
    // while a change to Game made by a Meta listener waits for the next one.
    void Deliver() {
        gameEvents.Execute();
        metaEvents.Execute();
    }
    // Hands over the collected lines and leaves the log empty, so each expectation sees only the
    // calls since the previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// The entities are created in the order listener, enemy, player, so they appear as #0, #1 and #2
// in the log.
TEST(EventDeliveryTest, OneCallPerChangedEntityWithTheValuesAtDelivery) {
    Frame frame;
    Recorder view("v", frame.log);
    const GameEntity listener = frame.contexts.game().CreateEntity();
    listener.AddAnyHealthListener(&view);
    const GameEntity enemy = frame.contexts.game().CreateEntity();
    enemy.AddHealthListener(&view);
    const GameEntity player = frame.contexts.game().CreateEntity();

    // Registering calls nobody.
    frame.Deliver();
    EXPECT_THAT(frame.Take(), IsEmpty());

    // Enemy goes through 10, 7 and 4 before the delivery, and its listener hears once, with 4.
    // Intermediate values are not kept.
    enemy.AddHealth(10);
    player.AddHealth(3);
    enemy.ReplaceHealth(7);
    enemy.ReplaceHealth(4);
    frame.Deliver();
    // Every AnyHealth call, in order of first change, comes before the self event of the same component.
    EXPECT_THAT(frame.Take(), ElementsAre("v:AnyHealth #1=4", "v:AnyHealth #2=3", "v:Health #1=4"));

    // Replacing with the same value 4 still counts as a change and is told. The player's Health of
    // 3 is old by now, so registering for it brings no call.
    enemy.ReplaceHealth(4);
    player.AddHealthListener(&view);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), ElementsAre("v:AnyHealth #1=4", "v:Health #1=4"));

    player.ReplaceHealth(5);
    // The component is gone again before the delivery, so the replacement with 5 is not told
    // either.
    player.RemoveHealth();
    enemy.isKilled(true);
    enemy.isKilled(true);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), IsEmpty()); // nobody listens to Killed yet

    enemy.AddKilledListener(&view);
    listener.AddAnyKilledListener(&view);
    // The enemy is already killed when the listeners register. Taking the flag off and setting it
    // again produces a new change for them to hear.
    enemy.isKilled(false);
    enemy.isKilled(true);
    frame.Deliver();
    // The self event of Killed stands before its any-entity event.
    EXPECT_THAT(frame.Take(), ElementsAre("v:Killed #1", "v:AnyKilled #1"));
}

// Each registration counts: a listener added twice is called twice. Lists on different entities
// are worked through one after the other.
TEST(EventDeliveryTest, RegistrationKeepsOrderDuplicatesAndTheComponentAsAsked) {
    Frame frame;
    Recorder a("a", frame.log);
    Recorder b("b", frame.log);
    const GameEntity listener = frame.contexts.game().CreateEntity();
    listener.AddAnyHealthListener(&a);
    listener.AddAnyHealthListener(&b);
    listener.AddAnyHealthListener(&a);
    const GameEntity other = frame.contexts.game().CreateEntity();
    other.AddAnyHealthListener(&b);
    const GameEntity changed = frame.contexts.game().CreateEntity();

    changed.AddHealth(1);
    frame.Deliver();
    EXPECT_THAT(frame.Take(),
                ElementsAre("a:AnyHealth #2=1", "b:AnyHealth #2=1", "a:AnyHealth #2=1", "b:AnyHealth #2=1"));

    // Takes away only the first of the two entries for this listener. The list a, b, a becomes b,
    // a, which shows in the order of the next calls.
    listener.RemoveAnyHealthListener(&a);
    other.RemoveAnyHealthListener(&a); // not there: nothing changes
    // With false as second argument the component stays on the entity with an empty list. Without
    // it, as below, removing the last listener takes the component off too.
    other.RemoveAnyHealthListener(&b, false);
    EXPECT_TRUE(other.hasAnyHealthListener());
    EXPECT_THAT(other.anyHealthListener().value, IsEmpty());
    changed.ReplaceHealth(2);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), ElementsAre("b:AnyHealth #2=2", "a:AnyHealth #2=2"));

    listener.RemoveAnyHealthListener(&b);
    listener.RemoveAnyHealthListener(&a);
    EXPECT_FALSE(listener.hasAnyHealthListener());
    // The component itself is gone now, so this throws. Above, where the component was there and
    // only the listener was missing, nothing happened.
    EXPECT_THROW(listener.RemoveAnyHealthListener(&a), EntityError);
}

TEST(EventDeliveryTest, ListenerDestroyedBeforeOrDuringDeliveryIsNotCalled) {
    Frame frame;
    auto first = std::make_unique<Recorder>("first", frame.log);
    auto gone = std::make_unique<Recorder>("gone", frame.log);
    auto late = std::make_unique<Recorder>("late", frame.log);
    auto last = std::make_unique<Recorder>("last", frame.log);
    const GameEntity listener = frame.contexts.game().CreateEntity();
    listener.AddAnyHealthListener(first.get());
    listener.AddAnyHealthListener(gone.get());
    listener.AddAnyHealthListener(late.get());
    listener.AddAnyHealthListener(last.get());
    // Three of the listeners also stand in the enemy's own list, so one that dies during the
    // any-entity calls must be skipped in a second list too.
    const GameEntity enemy = frame.contexts.game().CreateEntity();
    enemy.AddHealthListener(first.get());
    enemy.AddHealthListener(late.get());
    enemy.AddHealthListener(last.get());

    // Destroyed before the delivery while its entry is still in the list.
    gone.reset();
    // The first listener's call destroys one that stands later in the same copy of the list.
    first->react = [&late] { late.reset(); };
    // The reaction runs twice in this pass, after AnyHealth and after Health. The second run
    // resets an empty pointer, which does nothing.
    enemy.AddHealth(3);
    frame.Deliver();
    EXPECT_THAT(frame.Take(),
                ElementsAre("first:AnyHealth #1=3", "last:AnyHealth #1=3", "first:Health #1=3", "last:Health #1=3"));

    // The dead entries stay in the lists and are passed over at every later delivery.
    first->react = nullptr;
    // Shows that the entries of the two destroyed listeners do no harm in a pass without any
    // reaction.
    enemy.ReplaceHealth(2);
    frame.Deliver();
    EXPECT_THAT(frame.Take(),
                ElementsAre("first:AnyHealth #1=2", "last:AnyHealth #1=2", "first:Health #1=2", "last:Health #1=2"));
}

// Follows changes made from inside a delivery. Whether they are heard at once or a pass later
// depends on whether the system concerned still has its turn to come.
TEST(EventDeliveryTest, LaterSystemsSeeChangesOfTheSamePassEarlierOnesTheNextFrame) {
    Frame frame;
    Recorder health("health", frame.log);
    Recorder state("state", frame.log);
    const GameEntity enemy = frame.contexts.game().CreateEntity();
    enemy.AddHealthListener(&health);
    const MetaEntity metaListener = frame.contexts.meta().CreateEntity();
    metaListener.AddAnyGameStateListener(&state);
    const GameEntity anyKilled = frame.contexts.game().CreateEntity();
    anyKilled.AddAnyKilledListener(&health);

    // A Game listener that changes Meta state: heard in the same pass.
    health.react = [&] {
        // Makes the reaction a one-time affair. It clears the very function that is running, which
        // works because the recorder runs a copy.
        health.react = nullptr;
        frame.contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    };
    enemy.AddHealth(1);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), ElementsAre("health:Health #0=1", "state:AnyGameState 2 1"));

    // A Meta listener that changes Game state: heard at the next pass; so is its own replacement.
    state.react = [&] {
        // Without this the reaction would replace the state again at each later call, and each
        // pass would leave another change for the next.
        state.react = nullptr;
        enemy.isKilled(true);
        frame.contexts.meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    };
    // Two replacements before one delivery give a single call with the last values, "2 1" and not
    // "2 2".
    frame.contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::Gameplay);
    frame.contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), ElementsAre("state:AnyGameState 2 1"));
    // The second pass brings both changes made during the first: the kill, which came after the
    // Game systems had run, and the state set while the Meta system was delivering.
    frame.Deliver();
    EXPECT_THAT(frame.Take(), ElementsAre("health:AnyKilled #0", "state:AnyGameState 3 2"));
}

// Pauses and resumes twice within one pass. Each pause lives on an entity of its own, so two
// removals are told, unlike repeated changes to one entity, which merge into one.
TEST(EventDeliveryTest, RemovalEventsReachTheDestroyedHolder) {
    Frame frame;
    Recorder view("v", frame.log);
    frame.contexts.game().CreateEntity().AddAnyPausedRemovedListener(&view);

    frame.contexts.game().isPaused(true);
    // Taken while the game is paused, because afterwards the context no longer gives out this
    // holder. The handle still yields its creation index once the entity is destroyed.
    const GameEntity firstHolder = frame.contexts.game().pausedEntity();
    frame.contexts.game().isPaused(false);
    frame.contexts.game().isPaused(true);
    const GameEntity secondHolder = frame.contexts.game().pausedEntity();
    frame.contexts.game().isPaused(false);
    frame.Deliver();
    EXPECT_THAT(frame.Take(),
                ElementsAre(fmt::format("v:AnyPausedRemoved(destroyed) #{}", firstHolder.creationIndex()),
                            fmt::format("v:AnyPausedRemoved(destroyed) #{}", secondHolder.creationIndex())));
    // The delivery let go of both, so their slots can be reused.
    EXPECT_EQ(frame.contexts.game().retainedEntitiesCount(), 0);
}

// Resets a context while collected changes still refer to its entities. The reset has to succeed
// and leave no entity retained.
TEST(EventDeliveryTest, ResettingTheGameContextSucceedsWhileEventSystemsHoldItsEntities) {
    Frame frame;
    Recorder view("v", frame.log);
    GameContext& game = frame.contexts.game();
    game.CreateEntity().AddAnyHealthListener(&view);
    game.CreateEntity().AddAnyPausedRemovedListener(&view);
    const GameEntity enemy = game.CreateEntity();
    enemy.AddHealth(3);
    enemy.AddHealthListener(&view);
    // Grabbed, Paused and CurrentTutorial are components with a removal event, so destroying their
    // holders during the reset makes new entries for the event systems.
    enemy.isGrabbed(true);
    game.isPaused(true);
    game.ReplaceCurrentTutorial(nullptr);
    ASSERT_GT(game.count(), 0);

    // Added events hold what changed since the last pass; removal events collect every holder the reset destroys.
    game.Reset();
    EXPECT_EQ(game.count(), 0);
    // Zero here means that the event systems have let go of what they had collected, including the
    // removals caused by the reset itself.
    EXPECT_EQ(game.retainedEntitiesCount(), 0);
    EXPECT_EQ(game.creationIndex(), 0);

    // What was pending is dropped with the entities; listeners registered afterwards hear new changes only.
    game.CreateEntity().AddAnyHealthListener(&view);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), IsEmpty());
    // Creation indices started again at 0 with the new listener, so this entity is #1. There is
    // one call only, because the listener registered before the reset went with its entity.
    const GameEntity next = game.CreateEntity();
    next.AddHealth(8);
    frame.Deliver();
    EXPECT_THAT(frame.Take(), ElementsAre("v:AnyHealth #1=8"));
    frame.contexts.Reset();
    EXPECT_EQ(game.creationIndex(), 0);
}

TEST(EventDeliveryTest, InputEventSystemsDeliverPressAndRelease) {
    Contexts contexts;
    // Built by hand, since Frame runs the Game and Meta events but not those of Input.
    InputEventSystems inputEvents(contexts);
    std::vector<std::string> log;
    Recorder view("v", log);
    const InputEntity listener = contexts.input().CreateEntity();
    listener.AddAnyPressedListener(&view);
    listener.AddAnyPressedRemovedListener(&view);
    const InputEntity screen = contexts.input().CreateEntity();

    screen.isPressed(true);
    inputEvents.Execute();
    screen.isPressed(false);
    inputEvents.Execute();
    // Pressed and released again before the pass: only the release is told.
    screen.isPressed(true);
    screen.isPressed(false);
    inputEvents.Execute();
    // The log is not emptied between the passes, so it shows the three of them in order. In the
    // last one the component is already gone at delivery, and the press is dropped.
    EXPECT_THAT(log, ElementsAre("v:AnyPressed", "v:AnyPressedRemoved", "v:AnyPressedRemoved"));
}

} // namespace
