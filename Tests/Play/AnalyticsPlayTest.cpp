#include "Tests/Play/GameTest.h"

#include "Engine/Publisher/Ads.h"
#include "Engine/Publisher/Analytics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/Observation.h"
#include "Tools/Playtest/RunStrategy.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <nlohmann/json.hpp>

#include <fstream>

using Kelmaro::GameState;
using Kelmaro::GameSubState;
using Kelmaro::ResourceType;
using nlohmann::ordered_json;

namespace {

/// How a level of the run is meant to end.
enum class Plan { Won, Lost, Revived };

/// The health a hero gets that no enemy of the shipped levels can take in one level.
constexpr int Sturdy = 100000;

/// The shipped game played level by level through the pointer, with the hero's health set so that each level ends as
/// planned, and the events that the analytics file holds afterwards.
class AnalyticsPlayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        _hand.emplace(*host);
        game()
            .GetGroup(GameMatcher::AllOf({GameMatcher::Enemy(), GameMatcher::Killed()}))
            .onEntityAdded.Add(&_watch, [this](auto&, GameEntity enemy, int, auto*) { OnKilled(enemy); });
    }

    void TearDown() override {
        Engine::Publisher::Ads::SetRewardedReady(true);
        GameTest::TearDown();
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static MetaContext& meta() { return contexts().meta(); }

    /// Plays one level from the main menu to its end screen and back to the menu.
    void PlayLevel(Plan plan) {
        _plan = plan;
        _revived = false;
        _levelEnded = false;
        _inFight = false;
        _entered = false;
        Expect(Started());
        _startedAt = expected.size() - 1;
        while (!_levelEnded || Observed().state != GameState::MainMenu) {
            ASSERT_LT(++_frames, 200000) << "the level never ended";
            const Playtest::Observation seen = Observed();
            if (seen.state == GameState::Gameplay && !_entered) {
                _entered = true;
                expected.at(_startedAt)["parameters"]["isTutorial"] = TutorialRunning();
            }
            if (seen.state == GameState::Gameplay && seen.clock == Kelmaro::CombatClockState::ShurikenSpin) {
                _inFight = true;
            }
            if (_inFight && seen.state == GameState::Gameplay) {
                SetHeroHealth();
            }
            if (seen.state == GameState::GameOver && !_levelEnded) {
                _levelEnded = true;
                Expect(Finished(seen));
            }
            if (_hand->isIdle()) {
                if (seen.subState == GameSubState::Revive && !Engine::Publisher::Ads::IsShowing()) {
                    DecideOnTheRevive();
                } else {
                    const auto verdict = _strategy.Play(seen, *_hand);
                    ASSERT_NE(verdict.kind, Playtest::LevelStrategy::Verdict::Kind::Stuck) << verdict.reason;
                }
            }
            _hand->BeforeFrame();
            RunFrames();
        }
        ASSERT_EQ(_revived, plan == Plan::Revived);
    }

    /// Once the hero has the health of its progress: it survives a won level, and a revived one after the revive;
    /// otherwise it falls at the first blow. Items that recompute the health are undone as well.
    void SetHeroHealth() {
        const GameEntity hero = game().playerEntity();
        if (!hero.isEnabled() || !hero.hasHealth() || hero.isKilled()) {
            return;
        }
        const bool sturdy = _plan == Plan::Won || _revived;
        if (sturdy && (!hero.hasMaxHealth() || hero.maxHealth().value < Sturdy)) {
            hero.ReplaceMaxHealth(Sturdy);
            hero.ReplaceHealth(Sturdy);
        } else if (!sturdy && hero.health().value > 1) {
            hero.ReplaceMaxHealth(Sturdy);
            hero.ReplaceHealth(1);
        }
    }

    void DecideOnTheRevive() {
        ASSERT_NE(_plan, Plan::Won) << "the hero fell in a level meant to be won";
        const bool take = _plan == Plan::Revived && !_revived;
        const Engine::Ref<Engine::GameObject> button = Find(take ? "Revive Button" : "Decline Button");
        _hand->Tap(Playtest::ScreenCentreOf(*button));
        _hand->Wait(10);
        _revived = _revived || take;
    }

    Playtest::Observation Observed() const { return Playtest::Observation::Read(bootsDone); }

    void OnKilled(const GameEntity& enemy) {
        if (!game().hasCombatClock()) {
            return;
        }
        // The step reports the hero's health as it stands once the frame's events are delivered.
        const GameEntity hero = game().playerEntity();
        const std::string name =
            enemy.hasGameObject() && enemy.gameObject().instance ? enemy.gameObject().instance->name() : "";
        ordered_json step = Mission();
        step["enemyName"] = name;
        step["playerHP"] = hero.isEnabled() && hero.hasHealth() ? hero.health().value : 0;
        _pendingSteps.push_back(Event("mission_step", step));
        ++_killed;
    }

    /// Whether a tutorial is running in the fight now.
    static bool TutorialRunning() { return game().hasCurrentTutorial(); }

    /// The arguments that every mission event has, from the level as the game shows it.
    ordered_json Mission(bool withScore = true) const {
        ordered_json mission = {{"isTutorial", TutorialRunning()},
                                {"missionType", "Regular"},
                                {"missionName", fmt::format("World {}", _levelsWon + 1)},
                                {"missionID", std::to_string(_levelsWon)}};
        if (withScore) {
            mission["score"] = 0;
        }
        mission["missionAttempt"] = _attempt;
        return mission;
    }

    static ordered_json Event(std::string_view name, ordered_json parameters) {
        return {{"event", name}, {"parameters", std::move(parameters)}};
    }

    ordered_json Started() {
        ++_attempt;
        _killed = 0;
        return Event("mission_started", Mission(false));
    }

    ordered_json Finished(const Playtest::Observation& seen) {
        const auto soft = [](const std::map<ResourceType, int>& values) {
            const auto found = values.find(ResourceType::SoftCurrency);
            return found == values.end() ? 0 : found->second;
        };
        const int gold = (meta().hasRoundResources() ? soft(meta().roundResources().values) : 0) +
                         (meta().hasRoundRerollExpenses() ? soft(meta().roundRerollExpenses().values) : 0);
        const bool won = seen.result == Kelmaro::GameResult::Success;
        EXPECT_EQ(won, _plan != Plan::Lost);
        ordered_json finished = Mission();
        finished["TotalGoldGathered"] = gold;
        // The count exists from the run's first kill on; without it the rules report 99.
        finished["KilledEnemies"] = _killed > 0 ? std::to_string(_killed) : "99";
        const ordered_json event = Event(won ? "mission_completed" : "mission_failed", finished);
        if (won) {
            ++_levelsWon;
            _attempt = 0;
        }
        return event;
    }

    void Expect(ordered_json event) {
        for (ordered_json& step : _pendingSteps) {
            expected.push_back(std::move(step));
        }
        _pendingSteps.clear();
        expected.push_back(std::move(event));
    }

    std::vector<ordered_json> Written() const {
        std::vector<ordered_json> lines;
        std::ifstream file(data.path() / Engine::Publisher::Analytics::FileName);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(ordered_json::parse(line));
        }
        return lines;
    }

    std::vector<ordered_json> expected;

private:
    std::optional<Playtest::Hand> _hand;
    /// Purchases between the levels would write events of their own.
    Playtest::RunStrategy _strategy{7, Playtest::RunStrategy::Shopping::Off};
    Plan _plan = Plan::Won;
    bool _revived = false;
    bool _levelEnded = false;
    bool _inFight = false;
    bool _entered = false;
    /// The start of the level being played, told once the level is entered whether a tutorial runs in it.
    size_t _startedAt = 0;
    int _killed = 0;
    int _levelsWon = 0;
    int _attempt = 0;
    int64_t _frames = 0;
    std::vector<ordered_json> _pendingSteps;
    Engine::Lifetime _watch;
};

TEST_F(AnalyticsPlayTest, AWonALostAndARevivedLevelWriteTheirMissionsAndEveryKill) {
    PlayLevel(Plan::Won);
    PlayLevel(Plan::Lost);
    PlayLevel(Plan::Revived);

    const std::vector<ordered_json> written = Written();
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].dump(), expected[i].dump()) << "line " << i + 1;
    }
    const auto count = [&](std::string_view name) {
        return std::ranges::count_if(written, [&](const ordered_json& line) { return line["event"] == name; });
    };
    EXPECT_EQ(count("mission_started"), 3);
    EXPECT_EQ(count("mission_completed"), 2);
    EXPECT_EQ(count("mission_failed"), 1);
    EXPECT_GT(count("mission_step"), 2) << "the won and the revived level had their kills";
}

} // namespace
