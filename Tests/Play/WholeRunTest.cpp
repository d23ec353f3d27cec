/*
 * Plays levels through the game's own buttons and compares what the screens show with the state in
 * the contexts and with the owned coins. A test first prepares the content, then opens the game,
 * starts a level, plays to the next choice or to the end screen, and collects to return to the
 * menu. Content is changed before OpenGame, so that the game starts with it. Expected rewards are
 * worked out from the config files, so new balance values need no change here. The later tests
 * pause in the middle of a level or play several in a row, to find state that one level leaves to
 * the next.
 */
#include "Tests/Play/RunDriver.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Time.h"
#include "Engine/Publisher/Ads.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Pointer.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cmath>
#include <fstream>
#include <set>

using Kelmaro::CombatClockState;
using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;

namespace {

/// Whole levels played from the menu to the end screen and back, by pointer input on the shipped scenes.
class WholeRunTest : public RunDriver {
protected:
    // Reads from the test's own content folder. The ordered type keeps the keys in file order, so
    // a file that is read, edited and written back differs only in the edit. A file that cannot be
    // opened makes the parser throw.
    nlohmann::ordered_json ReadContent(const std::string& file) const {
        return nlohmann::ordered_json::parse(std::ifstream(content.path() / file));
    }

    /// The soft currency that the n-th level of the zone (from 0) yields when all its enemies fall: each enemy
    /// carries its encounter's reward raised by the gold boost, which a new player does not have, and all of it,
    /// whole coins and the rest, reaches the run.
    int LevelCoins(int level) const {
        // Follows the files as a chain: the feature config names the dungeon file, the dungeon
        // names its stage files, and each stage holds its waves and their encounters. The zone is
        // fixed at the first.
        const nlohmann::ordered_json dungeons = ReadContent("Config/Dungeons/DungeonsFeatureConfig.json");
        const nlohmann::ordered_json dungeon = ReadContent(dungeons["zones"][0]["dungeons"][level].get<std::string>());
        constexpr float NoGoldBoost = 1;
        int coins = 0;
        for (const auto& stage : dungeon["stages"]) {
            // Kept as a value because ReadContent returns a temporary; a loop over a reference
            // into it would read a destroyed object.
            const nlohmann::ordered_json waves = ReadContent(stage.get<std::string>())["waves"];
            for (const auto& wave : waves) {
                for (const auto& encounter : wave["content"]) {
                    // Each reward is rounded up by itself before it is added. Rewards of 3, none
                    // and 5 give 3 + 0 + 5 = 8; a boost of 1.5 would turn the 3 into 5, not 4.5.
                    coins += static_cast<int>(std::ceil(NoGoldBoost * encounter.value("coinReward", 0)));
                }
            }
        }
        return coins;
    }

    // Static, like game(), so that the waiting lambdas can call it without capturing the test.
    static bool IsShown(std::string_view path) { return Engine::Ui::IsShown(*Find(path)); }

    /// Plays the level through to its end screen, expecting no revive offer on the way.
    void PlayToTheEndScreen() {
        // The next choice is either a revive offer or the end screen, so the second check tells
        // them apart. A failed ASSERT returns from this helper only, and the test that called it
        // continues with its next line.
        ASSERT_TRUE(PlayToTheNextChoice());
        ASSERT_EQ(Seen().state, GameState::GameOver) << "the level offered a revive";
    }

    static GameContext& game() { return Contexts::sharedInstance().game(); }

    // Searches below a given object, for the hero and the enemies, which are reached through their
    // entities. A wrong path throws with both names in the message instead of returning an empty
    // reference. The using line after it keeps the inherited versions of Find visible, which this
    // one would otherwise hide.
    template <class T>
    static Engine::Ref<T> Find(const Engine::Ref<Engine::GameObject>& root, std::string_view path) {
        const Engine::Ref<Engine::Transform> found = root->transform()->Find(path);
        if (!found) {
            throw Engine::Error("{} has no {}", root->name(), path);
        }
        return found->gameObject()->RequireComponent<T>();
    }
    using RunDriver::Find;
};

TEST_F(WholeRunTest, AWonLevelShowsItsCoinsOnTheEndScreenAndBanksThemOnCollect) {
    MakeEnemiesFrail();
    OpenGame();
    EXPECT_EQ(TextOf("Main Menu/Chapter Label"), "Chapter 1");
    EXPECT_EQ(TextOf("Main Menu/Coins/Amount"), "0");
    ASSERT_TRUE(StartLevel());
    PlayToTheEndScreen();
    ASSERT_EQ(Seen().result, GameResult::Success);
    // Level numbers start at 0 here, while the chapter label in the menu starts at 1.
    const int coins = LevelCoins(0);
    // Without this, a level that pays nothing would pass the comparisons below with 0 on both
    // sides.
    ASSERT_GT(coins, 0) << "the first level pays";
    EXPECT_EQ(RunCoins(), coins);
    ASSERT_TRUE(RunUntil([] { return IsShown("End Screen/Won"); }, 3));
    EXPECT_FALSE(IsShown("End Screen/Lost"));
    EXPECT_EQ(TextOf("End Screen/Won/Reward/Amount"), std::to_string(coins));

    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    // The owned amount is right as soon as the menu state is reached; the label gets a further
    // second to catch up before it is read.
    EXPECT_EQ(OwnedCoins(), coins);
    RunFor(1);
    EXPECT_EQ(TextOf("Main Menu/Coins/Amount"), std::to_string(coins));
}

// Only a second passes between collecting and reading the label. The game is not reopened, so the
// menu has to take up the new level by itself.
TEST_F(WholeRunTest, TheMenuNamesTheNextChapterAsSoonAsALevelIsWon) {
    MakeEnemiesFrail();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    PlayToTheEndScreen();
    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    RunFor(1);
    EXPECT_EQ(TextOf("Main Menu/Chapter Label"), "Chapter 2");
}

TEST_F(WholeRunTest, ALostLevelShowsTheLostScreenBanksNothingAndIsPlayedAgain) {
    MakeEnemiesDeadly();
    OpenGame();
    // With no ad ready there is no revive to offer, so the first death leads straight to the end
    // screen, as PlayToTheEndScreen demands.
    Engine::Publisher::Ads::SetRewardedReady(false);
    ASSERT_TRUE(StartLevel());
    PlayToTheEndScreen();
    ASSERT_EQ(Seen().result, GameResult::Failure);
    // The hero's entity is still there on the end screen, killed and at exactly 0 health, not
    // below.
    EXPECT_TRUE(game().playerEntity().isKilled());
    EXPECT_EQ(game().playerEntity().health().value, 0);
    ASSERT_TRUE(RunUntil([] { return IsShown("End Screen/Lost"); }, 3));
    EXPECT_FALSE(IsShown("End Screen/Won"));
    EXPECT_EQ(RunCoins(), 0) << "no enemy fell";

    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    RunFor(1);
    EXPECT_EQ(OwnedCoins(), 0);
    EXPECT_EQ(TextOf("Main Menu/Chapter Label"), "Chapter 1") << "a lost level stores no progress";
    // Starting again also shows that nothing of the lost fight, such as the killed hero, blocks
    // the next one.
    ASSERT_TRUE(StartLevel()) << "the lost level starts again";
}

TEST_F(WholeRunTest, ARevivedHeroFightsOnWithFullHealthAndASecondDeathEndsTheLevel) {
    MakeEnemiesDeadly();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(PlayToTheNextChoice());
    // The ads are left as they are at start-up, which is enough for the offer; the lost-level test
    // has to switch them off to avoid it.
    ASSERT_EQ(Seen().subState, GameSubState::Revive) << "a ready ad offers the revive";
    ASSERT_TRUE(RunUntil([] { return IsShown("Revive Window"); }, 3));
    ASSERT_TRUE(Press("ReviveRewardVideoButton"));
    ASSERT_TRUE(WatchTheAd());

    // This handle is kept to the end of the test. The second death is read from the same entity,
    // so the revive has to restore the hero and not replace it.
    const GameEntity hero = game().playerEntity();
    // The window closing and the hero's recovery are not checked until the sub-state is back to
    // None, since the revive may take some frames after the ad.
    ASSERT_TRUE(RunUntil([this] { return Seen().subState == GameSubState::None; }, 3));
    EXPECT_FALSE(hero.isKilled());
    EXPECT_EQ(hero.health().value, hero.maxHealth().value);
    // The fight goes on from the blow that felled the hero, and the next blow comes within the second.
    const Engine::Ref<Engine::GameObject> heroObject = hero.gameObject().instance;
    EXPECT_EQ(Find<Engine::Text>(heroObject, "Views/Health Bar/Number")->text(), std::to_string(hero.maxHealth().value))
        << "the hero's bar shows full health again";
    EXPECT_TRUE(Engine::Ui::IsShown(*heroObject->transform()->Find("Views/Health Bar")->gameObject()));

    // Also checks that a second death brings no second offer, because the helper fails on anything
    // but the end screen.
    PlayToTheEndScreen();
    EXPECT_EQ(Seen().result, GameResult::Failure);
    EXPECT_TRUE(hero.isKilled());
    ASSERT_TRUE(RunUntil([] { return IsShown("End Screen/Lost"); }, 3));
}

TEST_F(WholeRunTest, ADeclinedReviveEndsTheLevelOnTheLostScreen) {
    MakeEnemiesDeadly();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(PlayToTheNextChoice());
    ASSERT_EQ(Seen().subState, GameSubState::Revive);
    ASSERT_TRUE(Press("DeclineReviveButton"));
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::GameOver; }, 3));
    EXPECT_EQ(Seen().result, GameResult::Failure);
    // Declining must not start the video, and the revive window must be gone by the time the lost
    // screen shows.
    EXPECT_FALSE(Engine::Publisher::Ads::IsShowing());
    ASSERT_TRUE(RunUntil([] { return IsShown("End Screen/Lost"); }, 3));
    EXPECT_FALSE(IsShown("Revive Window"));
    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    EXPECT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
}

TEST_F(WholeRunTest, TheRewardVideoOnTheEndScreenDoublesTheCoinsBanked) {
    MakeEnemiesFrail();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    PlayToTheEndScreen();
    const int coins = LevelCoins(0);
    // Fixes the amount before the video, so that the doubling below is measured from a known
    // start.
    ASSERT_EQ(RunCoins(), coins);
    ASSERT_TRUE(Press("EndGameRewardVideoButton"));
    ASSERT_TRUE(WatchTheAd());
    // The run's coins double at once, before anything is banked. A level that yields 12 then shows
    // 24, and collecting adds those 24 to the owned coins.
    EXPECT_EQ(RunCoins(), 2 * coins);
    EXPECT_TRUE(Playtest::ReachableButtonsOf("EndGameRewardVideoButton").empty()) << "the doubling is offered once";
    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    RunFor(1);
    EXPECT_EQ(OwnedCoins(), 2 * coins);
    EXPECT_EQ(TextOf("Main Menu/Coins/Amount"), std::to_string(2 * coins));
}

TEST_F(WholeRunTest, ProgressAndCoinsAreThereAfterARestart) {
    MakeEnemiesFrail();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    PlayToTheEndScreen();
    const int coins = LevelCoins(0);
    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    RunFor(1);

    // Opening the game a second time within the test is the restart: progress and coins now have
    // to come from storage.
    OpenGame();
    RunFor(1);
    EXPECT_EQ(OwnedCoins(), coins);
    EXPECT_EQ(TextOf("Main Menu/Coins/Amount"), std::to_string(coins));
    EXPECT_EQ(TextOf("Main Menu/Chapter Label"), "Chapter 2");
    ASSERT_TRUE(StartLevel());
    PlayToTheEndScreen();
    EXPECT_EQ(Seen().result, GameResult::Success);
    // Number starts at 0, so 1 is the second level, the same one that the menu calls Chapter 2.
    EXPECT_EQ(Contexts::sharedInstance().meta().currentDungeon().Number, 1) << "the second level is the one played";
}

TEST_F(WholeRunTest, PausingInEveryStateOfTheTurnStopsTheFixedStepsUntilResumedAndTheLevelStillEnds) {
    // The shipped enemies take several rounds to fell, so the level passes through every state of the turn; the run
    // on to the first board is paused too, before the sling waits.
    OpenGame();
    ASSERT_TRUE(Press("StartDungeonRequestButton"));
    // The loop below reads the combat clock on its first pass, so the clock has to exist by then.
    // Waiting for no more than that lets the first pause fall into the run to the first board.
    ASSERT_TRUE(RunUntil([] { return game().hasCombatClock(); }, 10));
    const std::vector<CombatClockState> turn{CombatClockState::ShurikenSpin,     CombatClockState::ShurikenFly,
                                             CombatClockState::ItemPick,         CombatClockState::PlayerAttack,
                                             CombatClockState::EnemyKilledCheck, CombatClockState::EnemyMove,
                                             CombatClockState::EnemyAttack,      CombatClockState::PlayerRun};
    // Remembers where a pause has been tried. A state comes round again in every turn, but insert
    // reports success only the first time, so each state is paused once.
    std::set<CombatClockState> pausedIn;
    const auto pauseButton = [] { return Playtest::ScreenCentreOf(*Find("Pause Button")); };
    // The shipped enemies can win, and the ads are not switched off here, so a revive offer counts
    // as an end too. The offer is declined after the loop.
    const auto ended = [this] {
        const Playtest::Observation seen = Seen();
        return seen.state == GameState::GameOver || seen.subState == GameSubState::Revive;
    };
    // Each pass deals with one state of the clock: pause and resume if the state is new, then play
    // until the clock leaves it or the level ends.
    while (!ended()) {
        const CombatClockState now = game().combatClock().current;
        if (pausedIn.insert(now).second) {
            SCOPED_TRACE(fmt::format("paused in {}", Engine::EnumName(now)));
            // Some states last a frame only, so the press and the release land in the frame after the state shows:
            // the pause is asked for while the state stands.
            while (!hand->isIdle()) {
                Step();
            }
            // Pressed through the host and not by the driver's hand. The loop above has let the
            // hand finish, so its touch cannot mix with this one.
            host->PointerDown(pauseButton());
            host->PointerUp(pauseButton());
            RunFrames(1);
            ASSERT_TRUE(game().isPaused());
            // The readings are taken a little after the press, once the time scale has come down
            // to 0; taken at once, they could include the last moving frames.
            RunFor(0.3);
            EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0);
            const float fixedTime = Engine::Time::fixedTime();
            const float gameTime = Engine::Time::time();
            // These two seconds do pass for the test although game time stands still, so waiting
            // does not depend on the time scale.
            RunFor(2);
            EXPECT_EQ(Engine::Time::fixedTime(), fixedTime) << "no fixed step runs while paused";
            EXPECT_EQ(Engine::Time::time(), gameTime);
            EXPECT_TRUE(IsShown("Pause Overlay"));

            host->PointerDown(pauseButton());
            host->PointerUp(pauseButton());
            RunFrames(1);
            ASSERT_FALSE(game().isPaused()) << "the pause button resumes the game";
            RunFor(0.3);
            EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
            EXPECT_GT(Engine::Time::fixedTime(), fixedTime);
            EXPECT_FALSE(IsShown("Pause Overlay"));
        }
        // The end is asked first in the condition, so once the level has ended the clock is no
        // longer read. The limit turns a level that stays stuck after a pause into a failure that
        // names the state.
        ASSERT_TRUE(PlayUntil([&] { return ended() || game().combatClock().current != now; }, 120))
            << "the level goes on after the pause in " << Engine::EnumName(now);
    }
    // Guards the loop itself: a state that never came up would otherwise go untested without a
    // sign.
    for (const CombatClockState state : turn) {
        EXPECT_TRUE(pausedIn.contains(state)) << "the level never passed " << Engine::EnumName(state);
    }
    if (Seen().subState == GameSubState::Revive) {
        ASSERT_TRUE(Press("DeclineReviveButton"));
    }
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::GameOver; }, 5));
    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    EXPECT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
}

TEST_F(WholeRunTest, APauseThatTheLevelsEndOvertakesEndsWithItAndTheNextLevelRunsAtFullSpeed) {
    // The first level cut to its first stage, so that the run after the last check is the one before the end and not
    // the run into a further stage.
    nlohmann::ordered_json first = ReadContent("Config/Dungeons/Pond1.json");
    // Erases from the second stage to the end of the list. With a single stage the range is empty
    // and nothing changes.
    first["stages"].erase(first["stages"].begin() + 1, first["stages"].end());
    WriteContent("Config/Dungeons/Pond1.json", first.dump());
    MakeEnemiesFrail();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    // The run after the last wave's check: the level is won a real second later, whatever the time scale.
    const auto lastRun = [] {
        MetaContext& meta = Contexts::sharedInstance().meta();
        // The wait calls this every time it looks, also at moments when the clock, the stage or
        // the wave may not be set, and reading a component that is absent has to be avoided.
        if (!game().hasCombatClock() || !meta.hasCurrentStage() || !meta.hasCurrentWave()) {
            return false;
        }
        const Kelmaro::CombatClockComponent clock = game().combatClock();
        // PlayerRun also follows other moments, so the state before it is compared too. The
        // numbers start at 0: with one stage 0 + 1 equals 1, and with three waves the last is
        // number 2, as 2 + 1 equals 3. The sizes are cast because the numbers are signed.
        return clock.current == CombatClockState::PlayerRun && clock.previous == CombatClockState::EnemyKilledCheck &&
               meta.currentStage().Number + 1 == static_cast<int>(meta.currentDungeon().Config->stages.size()) &&
               meta.currentWave().Number + 1 == static_cast<int>(meta.currentStage().Config->waves.size());
    };
    ASSERT_TRUE(PlayUntil(lastRun, 300));
    // The driver may still be in the middle of a touch when the moment comes, so that touch is
    // finished before the pause button is pressed.
    while (!hand->isIdle()) {
        Step();
    }
    const Engine::Vector2 pauseButton = Playtest::ScreenCentreOf(*Find("Pause Button"));
    host->PointerDown(pauseButton);
    host->PointerUp(pauseButton);
    RunFrames(1);
    ASSERT_TRUE(game().isPaused());
    // If the level had ended already, the rest would pass without a pause ever having met the end.
    ASSERT_EQ(Seen().state, GameState::Gameplay) << "the pause came before the end";

    // The end has to arrive while the game is paused; nothing here resumes it.
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::GameOver; }, 3));
    EXPECT_EQ(Seen().result, GameResult::Success);
    RunFor(0.3);
    EXPECT_FALSE(game().isPaused()) << "the end screen has no way to resume";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(IsShown("Pause Overlay"));
    // A time scale of 1 alone does not show that the simulation moves, so the fixed clock is
    // watched for half a second as well.
    const float fixedTime = Engine::Time::fixedTime();
    RunFor(0.5);
    EXPECT_GT(Engine::Time::fixedTime(), fixedTime) << "the fixed steps run again";
    ASSERT_TRUE(RunUntil([] { return IsShown("End Screen/Won"); }, 3));

    ASSERT_TRUE(Press("CollectRoundResourcesButton"));
    ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    RunFor(1);
    // LevelCoins reads the shortened level from the same folder, so the expected amount covers
    // just the stage that was played.
    EXPECT_EQ(OwnedCoins(), LevelCoins(0));
    ASSERT_TRUE(StartLevel());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(game().isPaused());
}

// The Game context is reset between levels, and a view that lost its subscription then would keep
// an old number. The first two runs are there to bring about those resets; the third is the one
// examined.
TEST_F(WholeRunTest, TheThirdRunsViewsStillFollowTheFightAfterTwoResetsOfTheGameContext) {
    OpenGame();
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        ASSERT_TRUE(StartLevel());
        // These count the checks that could reveal a stale view. A bar that reads full on an
        // unhurt fighter, or a coin display at 0, would look right even if it no longer listened.
        int heroChecks = 0;
        int enemyChecks = 0;
        int coinChecks = 0;
        const auto ended = [this] {
            const Playtest::Observation seen = Seen();
            return seen.state == GameState::GameOver || seen.subState == GameSubState::Revive;
        };
        while (!ended()) {
            // The views are compared each time the clock changes its state, so the checks are
            // spread over the whole fight.
            const CombatClockState now = game().combatClock().current;
            ASSERT_TRUE(PlayUntil([&] { return ended() || game().combatClock().current != now; }, 120));
            if (run < 3) {
                continue;
            }
            // The views hear the frame's changes at the end of it; a moment later they show them.
            Step(2);
            const GameEntity hero = game().playerEntity();
            const Engine::Ref<Engine::GameObject> heroObject = hero.gameObject().instance;
            if (!hero.isKilled()) {
                EXPECT_EQ(Find<Engine::Text>(heroObject, "Views/Health Bar/Number")->text(),
                          std::to_string(hero.health().value));
                // The comparison adds 1 when the hero is hurt and 0 otherwise: 70 of 100 health
                // counts, 100 of 100 does not.
                heroChecks += hero.health().value < hero.maxHealth().value;
            }
            for (const GameEntity& enemy : game().GetGroup(GameMatcher::Enemy()).GetEntities()) {
                // Skips enemies whose bar cannot be read: those that have fallen, and those whose
                // entity has no scene object or holds an empty reference to one.
                if (enemy.isKilled() || !enemy.hasGameObject() || !enemy.gameObject().instance) {
                    continue;
                }
                EXPECT_EQ(Find<Engine::Text>(enemy.gameObject().instance, "Views/Health Bar/Number")->text(),
                          std::to_string(enemy.health().value));
                enemyChecks += enemy.health().value < enemy.maxHealth().value;
            }
            // Compared even after the hero has fallen, since the coin display belongs to the run
            // and not to a fighter.
            EXPECT_EQ(TextOf("Top Band/Coins/Amount"), std::to_string(RunCoins()));
            coinChecks += RunCoins() > 0;
        }
        if (run == 3) {
            // The sum is enough: either side being hurt proves that the bars follow, and which
            // side it is depends on how the fight goes.
            EXPECT_GT(heroChecks + enemyChecks, 0) << "someone was hurt in the third run, and its bar showed it";
            EXPECT_GT(coinChecks, 0) << "the third run gathered coins, and the run's display showed them";
        }
        // A lost run ends with the offer, and only declining it leads to the end screen from which
        // the next run can start.
        if (Seen().subState == GameSubState::Revive) {
            ASSERT_TRUE(Press("DeclineReviveButton"));
        }
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::GameOver; }, 5));
        ASSERT_TRUE(Press("CollectRoundResourcesButton"));
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    }
}

// Victory or defeat makes no difference here; both ways lead back to the menu, where the objects
// are counted at the same point after each level.
TEST_F(WholeRunTest, TheObjectsLeftInTheMenuLevelOffOverSixLevels) {
    OpenGame();
    // Holds one count for each level. A failed ASSERT in the loop leaves the test, so all six
    // entries exist when they are compared at the end.
    std::vector<int> live;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_TRUE(StartLevel());
        ASSERT_TRUE(PlayToTheNextChoice());
        if (Seen().subState == GameSubState::Revive) {
            ASSERT_TRUE(Press("DeclineReviveButton"));
        }
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::GameOver; }, 5));
        ASSERT_TRUE(Press("CollectRoundResourcesButton"));
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
        // The level is taken down over a few frames after the menu shows.
        RunFor(2);
        // Entry 0 belongs to level 1, so the final comparison sets level 6, live[5], against level
        // 3, live[2]. Counts of 100, 120, 130, 130, 128 and 130 pass, as growth over the first
        // three levels is allowed; a last count of 131 would fail.
        live.push_back(Engine::Scenes::liveObjectCount());
    }
    // Pooled copies stay by design, so the first levels may add some; once every level has been seen, a level
    // leaves nothing behind.
    EXPECT_LE(live[5], live[2]) << "live objects in the menu after each level: "
                                << fmt::format("{}", fmt::join(live, " "));
}

} // namespace
