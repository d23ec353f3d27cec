/*
 * Drives the analytics systems by writing components into the contexts, running Execute, and
 * reading the outcome from two places: the events held by the publisher's layer and the
 * "DummyEvent:" lines in the log. Both readers empty their source, so a check covers what happened
 * since the previous read. Systems come from Make, which injects them from the container that
 * SetUp has started. Two of the systems send nothing and are checked through the last report they
 * gathered. The final test exercises the provider facade on its own, without contexts or a
 * container.
 */
#include "Engine/Publisher/Analytics.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Analytics/Services/AnalyticsServices.h"
#include "_Game/Sources/Features/Analytics/Systems/AnalyticsSystems.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Analytics/AnalyticsService.h"

using namespace Kelmaro;
using Engine::Publisher::Values;
namespace Sdk = Engine::Publisher::Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The analytics systems over the bound service, with what reaches the publisher's layer read back from it.
class AnalyticsTest : public EngineTest {
protected:
    // Gives the tests a common starting point: main menu, attempt 1 and a living player with 40
    // health. The bindings are made before Start, and Make relies on the started container. A test
    // that needs another attempt or health replaces it, and the expected events change with it.
    void SetUp() override {
        EngineTest::SetUp();
        container->BindInstance(contexts);
        playerConfig.rerollPrice = 7;
        container->BindInstance(playerConfig);
        container->Bind<IAnalyticsService, ZelkAnalyticsService>().AtOnce();
        container->Start();
        contexts.meta().ReplaceGameState(GameState::MainMenu, GameState::None);
        contexts.meta().ReplaceCurrentLevelAttempt(1);
        player = contexts.game().CreateEntity();
        player.isPlayer(true);
        player.ReplaceHealth(40);
    }

    // Builds a system on the shared contexts and lets the container inject it before it is used.
    // The unique_ptr keeps the system at a fixed address, so the returned reference stays valid
    // when a later call grows the vector. The tests make their system first and then change the
    // state it has to notice.
    template <class S>
    Engine::Entities::IExecuteSystem& Make() {
        auto system = std::make_unique<S>(contexts);
        container->Inject(*system);
        systems.push_back(std::move(system));
        return *systems.back();
    }

    /// The events since the last call, and the log lines that went with them.
    std::vector<Sdk::Event> Events() {
        std::vector<Sdk::Event> events = Sdk::events();
        Sdk::ClearEvents();
        return events;
    }
    std::vector<std::string> DebugLines() {
        std::vector<std::string> lines;
        // std::exchange leaves logged empty, so lines without the prefix are dropped for good as
        // well. The loop keeps the returned vector alive until it ends.
        for (const std::string& line : std::exchange(logged, {})) {
            if (line.starts_with("DummyEvent:")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Builds the parameters expected of a mission event, in the order the event carries them: four
    // fixed entries, the score if wanted, the attempt, then the extras. Mission(2, {}, false)
    // therefore has five entries and ends with missionAttempt 2. Started missions are compared
    // without the score, finished ones and steps with it.
    static Values Mission(int attempt, const Values& extra, bool withScore = true) {
        Values values = {{"isTutorial", false},
                         {"missionType", std::string("Regular")},
                         {"missionName", std::string("World 1")},
                         {"missionID", std::string("0")}};
        if (withScore) {
            values.emplace_back("score", 0);
        }
        values.emplace_back("missionAttempt", attempt);
        values.insert(values.end(), extra.begin(), extra.end());
        return values;
    }

    /// An enemy on a scene object of that name, with that health.
    GameEntity Enemy(const std::string& name, int health) {
        // The doubled braces are fmt's escape for single ones, so "Boar" gives [{"name": "Boar"}].
        // The scene has to be loaded before Find can return the object to attach.
        LoadScene(fmt::format(R"([{{"name": "{}"}}])", name), name);
        const GameEntity enemy = contexts.game().CreateEntity();
        enemy.isEnemy(true);
        enemy.ReplaceGameObject(Find(name));
        enemy.ReplaceHealth(health);
        return enemy;
    }

    // The gathered reports hold numbers as text, so a skip count of 1 is expected as "1" and not
    // as an int.
    static Values Texts(std::initializer_list<std::pair<std::string, std::string>> entries) {
        Values values;
        for (const auto& [key, text] : entries) {
            values.emplace_back(key, text);
        }
        return values;
    }

    Contexts contexts;
    PlayerConfig playerConfig;
    GameEntity player;
    std::shared_ptr<Engine::Container> container = std::make_shared<Engine::Container>();
    // Declared last and so destroyed first, while the contexts and the container the systems were
    // built with still exist.
    std::vector<std::unique_ptr<Engine::Entities::IExecuteSystem>> systems;
};

TEST_F(AnalyticsTest, EnteringGameplayStartsTheFirstMissionOnAFirstStartOnceItsAttemptIsCounted) {
    // SetUp has set an attempt; removing it gives the state of a first start, where gameplay is
    // entered before any attempt exists. The system has to remember the entry until the count
    // arrives, because the state doesn't change again before the second Execute.
    contexts.meta().RemoveCurrentLevelAttempt();
    auto& started = Make<OnLevelStartedAnalyticsSystem>();
    logged.clear();
    contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    started.Execute();
    EXPECT_THAT(Events(), IsEmpty()) << "the fixed step has not counted the attempt yet";
    contexts.meta().ReplaceCurrentLevelAttempt(1);
    started.Execute();
    const std::vector<Sdk::Event> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "mission_started");
    EXPECT_EQ(events[0].parameters, Mission(1, {}, false));
    // The log line ends with a score of 0, while the event sent for the same start carries none.
    EXPECT_THAT(DebugLines(), ElementsAre("DummyEvent:MissionStarted::[isTutorial, False][missionType, Regular]"
                                          "[missionName, World 1][missionID, 0][missionAttempt, 1][score, 0]"));

    contexts.meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    // The attempt is replaced in both of these states too, so a new count by itself must not start
    // a mission.
    contexts.meta().ReplaceCurrentLevelAttempt(1);
    started.Execute();
    contexts.meta().ReplaceGameState(GameState::MainMenu, GameState::GameOver);
    contexts.meta().ReplaceCurrentLevelAttempt(0);
    started.Execute();
    EXPECT_THAT(Events(), IsEmpty()) << "only gameplay starts a mission";

    // This time the attempt comes before the state, the reverse of the first start, and a single
    // Execute is enough. The further Execute below finds the entry used up.
    contexts.meta().ReplaceCurrentLevelAttempt(2);
    contexts.meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    started.Execute();
    const std::vector<Sdk::Event> again = Events();
    ASSERT_EQ(again.size(), 1u) << "an attempt counted before this frame's run starts the mission at once";
    EXPECT_EQ(again[0].parameters, Mission(2, {}, false));
    started.Execute();
    EXPECT_THAT(Events(), IsEmpty()) << "once per entry";
}

TEST_F(AnalyticsTest, GameOverReportsAWinAFailureOrAnAbandonedLevel) {
    auto& finished = Make<OnLevelFinishedAnalyticsSystem>();
    // The outcome depends on the result and the player's health together. Success is a win;
    // Failure with 0 health is a failed mission, but with 25 health left it is an abandoned one,
    // as is None with 25. An absent killedEnemies stands for a missing component, for which the
    // expected text is "99"; a count of 0 is still reported as "0".
    const struct {
        GameResult result;
        int health;
        std::optional<int> killedEnemies;
        std::string event;
        std::string debugOutcome;
        std::string killedText;
    } cases[] = {
        {GameResult::Success, 12, 4, "mission_completed", "MissionWin", "4"},
        {GameResult::Failure, 0, 3, "mission_failed", "MissionFailed", "3"},
        {GameResult::Failure, 25, std::nullopt, "mission_abandoned", "MissionAbandoned", "99"},
        {GameResult::None, 25, 0, "mission_abandoned", "MissionAbandoned", "0"},
    };
    // The gold expected below is the soft currency gathered plus what rerolls cost: 15 + 6 = 21.
    // The two keys don't count towards it.
    contexts.meta().ReplaceRoundResources({{ResourceType::SoftCurrency, 15}, {ResourceType::Key, 2}});
    contexts.meta().ReplaceRoundRerollExpenses({{ResourceType::SoftCurrency, 6}});
    for (const auto& level : cases) {
        contexts.meta().ReplaceGameResult(level.result);
        player.ReplaceHealth(level.health);
        if (level.killedEnemies) {
            contexts.game().ReplaceKilledEnemies(*level.killedEnemies);
        } else if (contexts.game().hasKilledEnemies()) {
            // The row before has left its count of 3 in the context, so the component must be
            // removed for this row to see it missing.
            contexts.game().RemoveKilledEnemies();
        }
        logged.clear();
        // Each pass replaces the state with the same values, and that replacement is enough to
        // bring one more event.
        contexts.meta().ReplaceGameState(GameState::GameOver, GameState::Gameplay);
        finished.Execute();

        const Values extra = {{"TotalGoldGathered", 21}, {"KilledEnemies", level.killedText}};
        const std::vector<Sdk::Event> events = Events();
        ASSERT_EQ(events.size(), 1u) << level.event;
        EXPECT_EQ(events[0].name, level.event);
        EXPECT_EQ(events[0].parameters, Mission(1, extra)) << level.event;
        EXPECT_THAT(DebugLines(),
                    ElementsAre("DummyEvent:MissionFinished::DummyEvent:" + level.debugOutcome +
                                "::[isTutorial, False][missionType, Regular][missionName, World 1][missionID, 0]"
                                "[missionAttempt, 1][score, 0]:[TotalGoldGathered, 21][KilledEnemies, " +
                                level.killedText + "]"));
    }
}

// Kills are reported when Execute runs, so the fight and the player's health are judged at that
// moment and not when the enemy was marked.
TEST_F(AnalyticsTest, EachKilledEnemyOfAFightIsAMissionStepWithThePlayersHealthNow) {
    auto& killed = Make<OnEnemyKilledAnalyticsSystem>();
    contexts.meta().ReplaceCurrentLevelAttempt(3);
    const auto enemy = [&] {
        const GameEntity made = contexts.game().CreateEntity();
        made.isEnemy(true);
        made.isKilled(true);
        return made;
    };
    // This kill is used up by the Execute that follows. It isn't held back for the fight that
    // starts later, which is why the count below is two and not three.
    enemy();
    killed.Execute();
    EXPECT_THAT(Events(), IsEmpty()) << "no fight, no step";

    contexts.game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
    enemy();
    enemy();
    // Changed after both kills, yet both steps must carry 17.
    player.ReplaceHealth(17);
    // Killed but not an enemy, so it must add no step.
    contexts.game().CreateEntity().isKilled(true);
    logged.clear();
    killed.Execute();
    const std::vector<Sdk::Event> events = Events();
    ASSERT_EQ(events.size(), 2u);
    for (const Sdk::Event& step : events) {
        EXPECT_EQ(step.name, "mission_step");
        EXPECT_EQ(step.parameters, Mission(3, {{"enemyName", std::string()}, {"playerHP", 17}}));
    }
    EXPECT_THAT(DebugLines(), testing::Each(testing::StartsWith("DummyEvent:CustomEvent:EnemyKilled:[isTutorial")));
}

TEST_F(AnalyticsTest, FeatureUnlocksGoStraightThroughAndCustomEventsGoNowhere) {
    IAnalyticsService& service = container->Resolve<IAnalyticsService>();
    logged.clear();
    // Sends one event: the two names come first, the caller's extra values follow, and the level
    // stays an int. The custom event after it adds nothing, so a single event is expected from the
    // two calls.
    service.OnFeatureUnlocked("Player Attack upgraded to level 2", "Stat", {{"level", 2}});
    service.TrackCustomEvent("Anything", {{"a", 1}});
    const std::vector<Sdk::Event> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "feature_unlocked");
    EXPECT_EQ(events[0].parameters, (Values{{"featureName", std::string("Player Attack upgraded to level 2")},
                                            {"featureType", std::string("Stat")},
                                            {"level", 2}}));
    EXPECT_THAT(DebugLines(), IsEmpty());
}

TEST_F(AnalyticsTest, ASkipGathersTheKillsTheSkipsAndWhatTheLastEnemyHasLeftAndSendsNothing) {
    auto& skips = Make<OnItemSkipAnalyticsSystem>();
    // Make returns the general interface, while lastReport belongs to the concrete system. A
    // reference cast throws std::bad_cast if the types don't match, so a wrong type can't go
    // unnoticed.
    auto& skipped = dynamic_cast<OnItemSkipAnalyticsSystem&>(skips);
    contexts.game().ReplaceItemSkipCount(1);
    logged.clear();
    skips.Execute();
    EXPECT_EQ(
        skipped.lastReport(),
        Texts({{"KilledEnemies", "0"}, {"SkipCount", "1"}, {"CurrentEnemy", "null"}, {"EnemyHealthLeft", "null"}}))
        << "no fight yet";

    Enemy("Slime", 5);
    // Made after the slime, so this is the enemy that the reports must name and whose 30 health
    // they start from.
    const GameEntity boar = Enemy("Boar", 30);
    contexts.game().ReplaceKilledEnemies(2);
    contexts.game().ReplaceTotalPoints(12);
    // A copy, not a reference, so the comparison after the next Execute is made against the old
    // contents.
    const Values beforeTheFight = skipped.lastReport();
    skips.Execute();
    EXPECT_EQ(skipped.lastReport(), beforeTheFight) << "nothing is gathered until the skips change";

    // The health left is the enemy's health minus the total points, and never below zero: 30 - 12
    // gives 18, 30 - 30 gives 0, and 45 points against 30 health still give 0.
    const struct {
        int points;
        std::string healthLeft;
    } cases[] = {{12, "18"}, {30, "0"}, {45, "0"}};
    // Continues from the skip count of 1 set above, so the three turns use 2, 3 and 4, and the
    // check after the loop uses 5.
    int count = 1;
    for (const auto& turn : cases) {
        contexts.game().ReplaceTotalPoints(turn.points);
        contexts.game().ReplaceItemSkipCount(++count);
        skips.Execute();
        EXPECT_EQ(skipped.lastReport(), Texts({{"KilledEnemies", "2"},
                                               {"SkipCount", std::to_string(count)},
                                               {"CurrentEnemy", "Boar"},
                                               {"EnemyHealthLeft", turn.healthLeft}}))
            << turn.points;
    }
    boar.ReplaceHealth(40);
    contexts.game().RemoveTotalPoints();
    contexts.game().ReplaceItemSkipCount(++count);
    skips.Execute();
    // Index 3 is EnemyHealthLeft, the last of the four entries. With the points component removed,
    // the full 40 is left.
    EXPECT_EQ(std::get<std::string>(skipped.lastReport()[3].second), "40") << "no points yet take nothing off";
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(DebugLines(), IsEmpty());
}

TEST_F(AnalyticsTest, ARerollGathersItsCostsOnlyDuringThePlayersAttackAndSendsNothing) {
    auto& rerolls = Make<OnRerollAnalyticsSystem>();
    auto& rerolled = dynamic_cast<OnRerollAnalyticsSystem&>(rerolls);
    Enemy("Dragonfly", 9);
    // Of these two amounts the report takes the game currency, 14, and leaves out the 3 of soft
    // currency. The price of 7 comes from the player config bound in SetUp.
    contexts.meta().ReplaceRoundRerollExpenses({{ResourceType::GameCurrency, 14}, {ResourceType::SoftCurrency, 3}});
    contexts.game().ReplaceKilledEnemies(1);
    for (const CombatClockState state : {CombatClockState::ItemPick, CombatClockState::ShurikenSpin}) {
        contexts.game().ReplaceCombatClock(state, CombatClockState::None);
        // Replaced on each pass, so the system has a fresh change to look at and the empty report
        // comes from the clock's state alone.
        contexts.game().ReplaceRerollCount(1);
        rerolls.Execute();
        EXPECT_THAT(rerolled.lastReport(), IsEmpty()) << static_cast<int>(state);
    }
    contexts.game().RemoveCombatClock();
    contexts.game().ReplaceRerollCount(1);
    rerolls.Execute();
    EXPECT_THAT(rerolled.lastReport(), IsEmpty()) << "no fight, no report";

    // The fight is now in the player's attack, and the next change of the count fills the report.
    // The rerolls made outside it have left nothing behind, so the count shown is the current 2.
    contexts.game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
    contexts.game().ReplaceRerollCount(2);
    logged.clear();
    rerolls.Execute();
    EXPECT_EQ(rerolled.lastReport(), Texts({{"KilledEnemies", "1"},
                                            {"CurrentEnemy", "Dragonfly"},
                                            {"RerollPrice", "7"},
                                            {"RerollExpenses", "14"},
                                            {"RerollCount", "2"}}));
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(DebugLines(), IsEmpty());
}

// Notes the calls that reach it, as text and in order. When failing is set, LogEvent throws before
// it notes anything, so a lost event leaves no trace in calls.
class RecordingProvider final : public Common::EmptyAnalyticsProvider {
public:
    void SetBirthYear(int age) override { calls.push_back("birth " + std::to_string(age)); }
    void SetGender(const std::string& gender) override { calls.push_back("gender " + gender); }
    void NotifyApplicationPause(bool paused) override { calls.push_back(paused ? "paused" : "resumed"); }
    void LogEvent(const std::string& evt) override {
        if (failing) {
            throw std::runtime_error("the back end is down");
        }
        calls.push_back("event " + evt);
    }
    std::vector<std::string> calls;
    bool failing = false;
};

TEST(AnalyticsFacade, PassesEachCallToEveryProviderUnlessItsGuardStopsIt) {
    // With no providers a call has nowhere to go and must simply return.
    Common::AnalyticsService empty({});
    empty.SetBirthYear(1990);
    empty.LogEvent("nothing to reach");

    // The facade is given pointers to these two, so they are declared before it and outlive it.
    // Their order in its list is the order in which they are called.
    RecordingProvider first;
    RecordingProvider second;
    Common::AnalyticsService facade({&first, &second});
    // Six calls go in and three come out. 1899 is stopped and 1900 passes, so 1900 lies inside the
    // accepted range; a missing gender and an empty one are both stopped.
    facade.SetBirthYear(1899);
    facade.SetBirthYear(1900);
    facade.SetGender(std::nullopt);
    facade.SetGender("");
    facade.SetGender("f");
    facade.NotifyApplicationPause(true);
    for (const RecordingProvider* provider : {&first, &second}) {
        EXPECT_THAT(provider->calls, ElementsAre("birth 1900", "gender f", "paused"));
    }

    first.failing = true;
    EXPECT_THROW(facade.LogEvent("lost"), std::runtime_error) << "the failure reaches the caller";
    // The second provider still has the three calls from before, because the exception left the
    // facade while the first one was being called.
    EXPECT_EQ(second.calls.size(), 3u) << "and stops the call before the next provider";
    first.failing = false;
    facade.LogEvent("next");
    EXPECT_EQ(second.calls.back(), "event next") << "the next call goes out as usual";
}

} // namespace
