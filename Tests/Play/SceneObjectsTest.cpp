/*
 * Covers the bridge between scene objects and entities: when an entity is made and ended, and how
 * physics contacts become short-lived entities in the input context. Scenes are written as JSON
 * and loaded under the core container, and EntityRecorder components write each entity's beginning
 * and end to one shared journal. For contacts, WatchContacts listens to the input groups and keeps
 * a plain record of each arrival, which Seen filters afterwards. It has to be called before the
 * scene is loaded if the first contacts are to be caught.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/Physics/Systems/ContactReactiveSystems.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputCleanupSystems.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"

#include <fmt/format.h>

using Kelmaro::CollisionEventType;
using Kelmaro::GameObjectEntity;

namespace {

/// Writes "label+ N" when the entity of its bridge is made with creation index N, and "label-" when it ends.
class EntityRecorder final : public Engine::Behaviour, public Kelmaro::IGameObjectEntity {
public:
    // Filled from the scene's JSON through Describe, so the journal lines can be traced to an
    // object.
    std::string label;

    // One list for all recorders, held outside the scene, so the lines about an ending can still
    // be read when the object that wrote them is gone. It lives as long as the process and has to
    // be cleared between tests.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> lines;
        return lines;
    }

    // The creation index tells two entities of the same object apart, and shows which bridge a
    // recorder without a bridge of its own was given to.
    void OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) override {
        journal().push_back(fmt::format("{}+ {}", label, goe.Entity().creationIndex()));
    }
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {
        journal().push_back(label + "-");
    }
    void Describe(Engine::Fields& fields) override {
        Behaviour::Describe(fields);
        fields.Add("label", label);
    }
};

/// One contact as the Input context saw it arrive.
struct SeenContact {
    // Names are kept instead of entities, because a contact is gone at the end of its step and the
    // objects may be too by the time the list is read.
    std::string kind;
    CollisionEventType type;
    std::string detector;
    std::string other;
    float fixedTime;
    bool inFixedStep;
};

// An ended entity has no components left to ask for, so isEnabled is tested first. The question
// mark also stands for an entity that has no object.
std::string NameOf(const GameEntity& entity) {
    return entity.isEnabled() && entity.hasGameObject() ? entity.gameObject().instance->name() : "?";
}

/// The booted game with a test scene of its own, whose objects the core container injects.
class SceneObjectsTest : public GameTest {
protected:
    // The content is put in place before the base class starts the game on it. The journal is
    // cleared last, once booting is over, so that it begins empty for each test.
    void SetUp() override {
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        EntityRecorder::journal().clear();
    }

    // The time scale is global and some tests leave it at zero, which would hold up the tests
    // after them.
    void TearDown() override {
        Engine::Time::timeScale(1);
        GameTest::TearDown();
    }

    // Scenes name their components by type, so the recorder must be registered before a scene that
    // uses it is loaded.
    void RegisterTypes(Engine::TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        types.Add<EntityRecorder>();
    }

    /// The objects, in a scene whose container is a child of the core scene's.
    void LoadBridged(std::string_view objects) {
        // The objects are a list separated by commas, without brackets and not empty, as a comma
        // already stands before them. They go in as an argument, so their own braces are not
        // doubled.
        LoadScene(
            fmt::format(R"([{{"name": "Container", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
                                  {}])",
                        objects));
    }

    /// Notes every contact entity as it is made, and whether each one ended inside a fixed step.
    void WatchContacts() {
        InputContext& input = contexts().input();
        for (const auto& [kind, matcher] :
             {std::pair("trigger", InputMatcher::Trigger()), std::pair("collision2D", InputMatcher::Collision2D())}) {
            Engine::Entities::Group<InputEntity>& group = input.GetGroup(matcher);
            // One handler serves both groups and asks the entity which component it carries.
            // Names, time and step are noted on the spot, while the contact and its two entities
            // still exist.
            group.onEntityAdded.Add(&_watch, [this, kind](auto&, InputEntity entity, int, auto*) {
                if (entity.hasTrigger()) {
                    const auto& trigger = entity.trigger();
                    Note(kind, trigger.eventType, trigger.detectorEntity, trigger.triggerEntity);
                } else {
                    const auto& collision = entity.collision2D();
                    Note(kind, collision.eventType, collision.detectorEntity, collision.colliderEntity);
                    // Overwritten by each collision of whatever event type, so it holds the latest
                    // one only.
                    lastCollision = collision.collisionData;
                }
            });
            // Counts instead of checking at once, so a test can compare the total with zero at its
            // end.
            group.onEntityRemoved.Add(&_watch, [this](auto&, InputEntity, int, auto*) {
                endedOutsideFixedStep += Engine::Time::inFixedStep() ? 0 : 1;
            });
        }
    }

    // Keeps the order of arrival, so the first entry is the earliest contact.
    std::vector<SeenContact> Seen(std::string_view detector, CollisionEventType type) const {
        std::vector<SeenContact> found;
        for (const SeenContact& contact : seen) {
            if (contact.detector == detector && contact.type == type) {
                found.push_back(contact);
            }
        }
        return found;
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    // Gives a null entity when the object has none, as after it went back to a pool.
    static GameEntity EntityOf(std::string_view path) { return GetEntityWithGameObject(contexts().game(), Find(path)); }

    std::vector<SeenContact> seen;
    Engine::Collision2D lastCollision;
    int endedOutsideFixedStep = 0;

private:
    void Note(const std::string& kind, CollisionEventType type, const GameEntity& detector, const GameEntity& other) {
        seen.push_back(
            {kind, type, NameOf(detector), NameOf(other), Engine::Time::fixedTime(), Engine::Time::inFixedStep()});
    }

    // Handed over with each subscription. Being declared last, it is destroyed before the list and
    // the counter that the handlers write to.
    Engine::Lifetime _watch;
};

// Three bridges. Hat has none and belongs to the entity of Enemy above it; Minion has its own, so
// Claw belongs to Minion and not to Enemy. Sleeper is inactive and shows that loading alone makes
// no entity.
constexpr std::string_view Family = R"(
    {"name": "Enemy", "components": {
        "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddEnemyComponent"},
                                                     {"componentProcessor": "AddCollider2DComponent"}]},
        "CircleCollider2D": {}, "EntityRecorder": {"label": "enemy"}},
     "children": [
        {"name": "Hat", "components": {"EntityRecorder": {"label": "hat"}}},
        {"name": "Minion", "components": {"GameObjectEntity": {}, "EntityRecorder": {"label": "minion"}},
         "children": [{"name": "Claw", "components": {"EntityRecorder": {"label": "claw"}}}]}]},
    {"name": "Sleeper", "active": false, "components": {"GameObjectEntity": {}, "EntityRecorder": {"label": "sleeper"}}}
)";

TEST_F(SceneObjectsTest, ObjectsMakeTheirEntitiesWhenTheyStartAndEndThemWhenDestroyed) {
    LoadBridged(Family);
    // One frame is enough for the loaded objects to start, which is when their entities are made.
    RunFrames(1);

    const GameEntity enemy = EntityOf("Enemy");
    const GameEntity minion = EntityOf("Enemy/Minion");
    ASSERT_TRUE(enemy.isEnabled());
    ASSERT_TRUE(minion.isEnabled());
    EXPECT_TRUE(enemy.isEnemy());
    EXPECT_EQ(enemy.transform().instance, Find("Enemy")->transform());
    EXPECT_EQ(GetEntityWithCollider2D(contexts().game(), Find<Engine::CircleCollider2D>("Enemy")), enemy);
    EXPECT_EQ(enemy.id().value, enemy.creationIndex()) << "the entity has its Id from the moment it is made";
    EXPECT_EQ(Find<GameObjectEntity>("Enemy")->entityID(), fmt::format("Entity_{}", enemy.creationIndex()));
    EXPECT_FALSE(minion.isEnemy()) << "processors act on their own object's entity only";

    const int e = enemy.creationIndex();
    const int m = minion.creationIndex();
    // Four lines for two entities: hat carries the index of enemy and claw that of minion. The
    // order between objects is left open.
    EXPECT_THAT(EntityRecorder::journal(),
                testing::UnorderedElementsAre(fmt::format("enemy+ {}", e), fmt::format("hat+ {}", e),
                                              fmt::format("minion+ {}", m), fmt::format("claw+ {}", m)))
        << "a nested bridge keeps its subtree, and an inactive object makes nothing";

    Find("Sleeper")->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(EntityOf("Sleeper").isEnabled()) << "it starts once it is active";

    // Cleared so that the last check sees endings only. Sleeper stands outside the destroyed tree
    // and so must not appear there.
    EntityRecorder::journal().clear();
    Engine::Destroy(Find("Enemy"));
    RunFrames(1);
    EXPECT_FALSE(enemy.isEnabled());
    EXPECT_FALSE(minion.isEnabled());
    EXPECT_THAT(EntityRecorder::journal(), testing::UnorderedElementsAre("enemy-", "hat-", "minion-", "claw-"));
}

// An object in a pool lives on while its entities come and go. Both messages may arrive when there
// is nothing to do: starting with an entity keeps it, and ending without one has no effect.
TEST_F(SceneObjectsTest, PoolMessagesEndTheEntityAndMakeAFreshOne) {
    LoadBridged(R"({"name": "Shuriken", "components": {
        "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddShurikenComponent"}]},
        "EntityRecorder": {"label": "shuriken"}}})");
    RunFrames(1);
    const Engine::Ref<Engine::GameObject> shuriken = Find("Shuriken");
    const GameEntity first = EntityOf("Shuriken");
    ASSERT_TRUE(first.isEnabled());

    shuriken->BroadcastMessage("StartPooled");
    EXPECT_EQ(EntityOf("Shuriken"), first) << "an object with an entity keeps it";

    shuriken->BroadcastMessage("DestroyPooled");
    // The second message finds the entity already gone. The journal below has a single shuriken-
    // line, so the end is not announced twice.
    shuriken->BroadcastMessage("DestroyPooled");
    EXPECT_FALSE(first.isEnabled());
    EXPECT_TRUE(GetEntityWithGameObject(contexts().game(), shuriken).IsNull());

    shuriken->BroadcastMessage("StartPooled");
    const GameEntity second = EntityOf("Shuriken");
    ASSERT_TRUE(second.isEnabled());
    EXPECT_TRUE(second.isShuriken());
    // The fresh entity is a new one, not the old one revived, and it has been through the
    // processors again, as its shuriken flag shows.
    EXPECT_GT(second.creationIndex(), first.creationIndex());
    EXPECT_EQ(Find<GameObjectEntity>("Shuriken")->entityID(), fmt::format("Entity_{}", second.creationIndex()));
    EXPECT_THAT(EntityRecorder::journal(),
                testing::ElementsAre(fmt::format("shuriken+ {}", first.creationIndex()), "shuriken-",
                                     fmt::format("shuriken+ {}", second.creationIndex())));
}

// Two trigger lanes, one that reports stays and one that does not, each crossed by a ball whose collider sits on a
// child; a ball without a bridge, which no lane reports; and a solid floor that a third ball hits.
constexpr std::string_view Lanes = R"(
    {"name": "Quiet", "components": {"BoxCollider2D": {"isTrigger": true}, "GameObjectEntity": {},
                                     "CollisionEventsDetector": {}}},
    {"name": "Chatty", "position": [5, 0], "components": {"BoxCollider2D": {"isTrigger": true}, "GameObjectEntity": {},
        "CollisionEventsDetector": {"detectStayEvents": true}}},
    {"name": "BallA", "position": [0, 2], "components": {
        "Rigidbody2D": {"gravityScale": 0, "velocity": [0, -5]}, "GameObjectEntity": {}},
     "children": [{"name": "Shell", "components": {"CircleCollider2D": {"radius": 0.25}}}]},
    {"name": "BallB", "position": [5, 2], "components": {
        "Rigidbody2D": {"gravityScale": 0, "velocity": [0, -5]}, "GameObjectEntity": {}},
     "children": [{"name": "Shell", "components": {"CircleCollider2D": {"radius": 0.25}}}]},
    {"name": "Stray", "position": [0, 3], "components": {
        "Rigidbody2D": {"gravityScale": 0, "velocity": [0, -5]}, "CircleCollider2D": {"radius": 0.25}}},
    {"name": "Floor", "position": [10, -0.5], "components": {"BoxCollider2D": {"size": [4, 1]}, "GameObjectEntity": {},
                                                              "CollisionEventsDetector": {}}},
    {"name": "Drop", "position": [10, 1], "components": {
        "Rigidbody2D": {"gravityScale": 0, "velocity": [0, -5]}, "CircleCollider2D": {"radius": 0.25},
        "GameObjectEntity": {}}}
)";

TEST_F(SceneObjectsTest, TheFixedStepTurnsContactsIntoInputEntitiesThatEndWithIt) {
    WatchContacts();
    LoadBridged(Lanes);
    // At 5 units a second the balls cover 7.5 units, which takes BallA from 2 to -5.5, through its
    // lane and out again. Drop has 0.75 units between its lower edge and the floor and lands after
    // about 0.15 seconds.
    RunFor(1.5);
    const float step = Engine::Time::fixedDeltaTime();

    for (const char* lane : {"Quiet", "Chatty"}) {
        SCOPED_TRACE(lane);
        const std::vector<SeenContact> enters = Seen(lane, CollisionEventType::Enter);
        const std::vector<SeenContact> exits = Seen(lane, CollisionEventType::Exit);
        ASSERT_EQ(enters.size(), 1u);
        ASSERT_EQ(exits.size(), 1u);
        // The lane is a plain character pointer, so one side is made a string to compare the text
        // and not the address.
        EXPECT_EQ(enters[0].other, lane == std::string("Quiet") ? "BallA" : "BallB")
            << "the ball's child collider reports the ball's entity, and the stray ball none";
        EXPECT_EQ(enters[0].kind, "trigger");
        // Counts the steps strictly between enter and exit: entering in step 10 and leaving in
        // step 16 gives 6 - 1 = 5. The chatty lane must report one stay for each of them. Rounding
        // takes out the small errors of the float times.
        const int stepsBetween = static_cast<int>(std::lround((exits[0].fixedTime - enters[0].fixedTime) / step)) - 1;
        EXPECT_GT(stepsBetween, 0);
        EXPECT_EQ(static_cast<int>(Seen(lane, CollisionEventType::Stay).size()),
                  lane == std::string("Chatty") ? stepsBetween : 0);
    }

    const std::vector<SeenContact> hits = Seen("Floor", CollisionEventType::Enter);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].kind, "collision2D");
    EXPECT_EQ(hits[0].other, "Drop");
    EXPECT_GE(lastCollision.contactCount, 1) << "the engine's record comes with the contact";

    // This would also hold for an empty list; the sizes asserted above make sure that there are
    // contacts to check.
    EXPECT_TRUE(std::ranges::all_of(seen, &SeenContact::inFixedStep)) << "contacts are made inside the fixed step";
    EXPECT_EQ(endedOutsideFixedStep, 0) << "and destroyed at its end";
    EXPECT_EQ(contexts().input().GetGroup(InputMatcher::Trigger()).count(), 0);
}

// Two rules in one scene. At scale zero a whole second brings neither movement nor contacts. Once
// time runs again, the distance depends on the number of steps and not on the engine time they
// stand for.
TEST_F(SceneObjectsTest, WithTheTimeScaleAtZeroNothingMovesAndEachStepStillAdvancesByTheFixedStep) {
    WatchContacts();
    LoadBridged(Lanes);
    Engine::Time::timeScale(0);
    const float y = Find("BallA")->transform()->position().y;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Find("BallA")->transform()->position().y, y);
    EXPECT_THAT(seen, testing::IsEmpty());

    // The step read at start-up stays the world's step whatever the engine's step becomes.
    const float startupStep = Engine::Time::fixedDeltaTime();
    // With the engine's step doubled, engine time and world time part. If the step at start-up
    // were 0.02, five steps would add 0.2 to the fixed time but move the ball by 5 * 0.02 * 5 =
    // 0.5 instead of 1.
    Engine::Time::fixedDeltaTime(startupStep * 2);
    const float before = Engine::Time::fixedTime();
    Engine::Time::timeScale(1);
    RunFor(0.2);
    // Divided by the doubled step, since that is what each step now adds to the fixed time.
    const float steps = std::round((Engine::Time::fixedTime() - before) / (startupStep * 2));
    ASSERT_GT(steps, 0);
    EXPECT_NEAR(Find("BallA")->transform()->position().y, y - 5 * startupStep * steps, 1e-3f);
    // The step is global like the time scale, but TearDown sets back the scale alone.
    Engine::Time::fixedDeltaTime(startupStep);
}

/// Keeps the trigger contacts of one event type from a bridge with `Obstacle` to one with `Shuriken`.
class ShurikenThroughObstacleSystem final : public Kelmaro::TriggerReactiveSystem {
public:
    ShurikenThroughObstacleSystem(Contexts& contexts, CollisionEventType type)
        : TriggerReactiveSystem(contexts, type) {}

    std::vector<std::string> handled;

private:
    // The two filters are asked about different sides: this one about the entity that owns the
    // detector, the next about the one that came into it. A contact must pass both to reach
    // Execute.
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isObstacle(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.isShuriken(); }
    void Execute(InputEntity contact, GameEntity detector, GameEntity other) override {
        handled.push_back(
            fmt::format("{} {} {}", static_cast<int>(contact.trigger().eventType), NameOf(detector), NameOf(other)));
    }
};

TEST_F(SceneObjectsTest, AContactSystemTakesOnlyItsEventTypeAndTheEntitiesItAcceptsAndLeavesTheRestToCleanup) {
    LoadBridged(R"(
        {"name": "Gate", "components": {"BoxCollider2D": {"isTrigger": true}, "CollisionEventsDetector": {},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddObstacleComponent"}]}}},
        {"name": "Star", "position": [0, 2], "components": {
            "Rigidbody2D": {"gravityScale": 0, "velocity": [0, -5]}, "CircleCollider2D": {"radius": 0.25},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddShurikenComponent"}]}}},
        {"name": "Coin", "position": [0, 2.5], "components": {
            "Rigidbody2D": {"gravityScale": 0, "velocity": [0, -5]}, "CircleCollider2D": {"radius": 0.25},
            "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddCollectibleComponent"}]}}}
    )");
    // Held still, so that this test runs the physics step, the contact systems and the cleanup itself.
    Engine::Time::timeScale(0);
    // Two systems of the same kind that differ in event type only, so a contact handled by the
    // wrong one shows up in its list.
    ShurikenThroughObstacleSystem enters(contexts(), CollisionEventType::Enter);
    ShurikenThroughObstacleSystem exits(contexts(), CollisionEventType::Exit);
    InputCleanupSystems cleanup(contexts());
    // The system's own Execute with three arguments hides the one without any, so the step is
    // called through the interface.
    Engine::Entities::IExecuteSystem& runEnters = enters;
    Engine::Entities::IExecuteSystem& runExits = exits;

    int leftForCleanup = 0;
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 0.02 are 1.2 seconds, in which both bodies fall 6 units: the star from 2
        // to -4 and the coin from 2.5 to -3.5, each right through the gate.
        Engine::Physics2D::Simulate(0.02f);
        runEnters.Execute();
        runExits.Execute();
        // Counted after both systems have run and before cleanup. Handling a contact does not
        // remove it, and none lasts into another pass, so each is counted exactly once.
        leftForCleanup += contexts().input().GetGroup(InputMatcher::Trigger()).count();
        cleanup.Cleanup();
        EXPECT_EQ(contexts().input().GetGroup(InputMatcher::Trigger()).count(), 0);
    }
    const int enter = static_cast<int>(CollisionEventType::Enter);
    const int exit = static_cast<int>(CollisionEventType::Exit);
    // The coin passes the same gate with the same events but is no shuriken, so it appears in
    // neither list. The gate does not ask for stay events, which would otherwise raise the total
    // below.
    EXPECT_THAT(enters.handled, testing::ElementsAre(fmt::format("{} Gate Star", enter)));
    EXPECT_THAT(exits.handled, testing::ElementsAre(fmt::format("{} Gate Star", exit)));
    EXPECT_EQ(leftForCleanup, 4) << "the star's and the coin's enter and exit, each handled or not, until cleanup";
}

} // namespace
