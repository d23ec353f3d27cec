/*
 * Plays the revive and the end screens through taps, as a player would, and checks what they leave
 * in the game: health, state, banked coins and open windows. The fixture boots the game, loads the
 * windows and gives the round 15 coins, the figure later amounts are worked out from. Tests bring
 * about a death or the end of the level through the helpers, tap, sit through an ad where one is
 * needed, and then read the contexts. The last test instead loads and unloads scenes and counts
 * the entities left in the meta context.
 */
#include "Tests/Play/ViewsTest.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Publisher/Ads.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyHealthListener.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;
using Kelmaro::ResourceType;

namespace {

// The player's maximum is set to this by the test itself, so full health is a known number
// whatever the saved progress would give.
constexpr int MaxHealth = 20;

/// Hears every health value written with an event, as the health views do.
struct HealthWatcher final : Engine::Tracked, IAnyHealthListener {
    // Values are kept in the order they arrive, so comparing the whole list also catches a value
    // sent twice.
    void OnAnyHealth(GameEntity /*entity*/, int value) override { heard.push_back(value); }
    std::vector<int> heard;
};

/// The level's windows over the booted game, with a player and a run of coins, driven by taps.
class LevelWindowsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // The loading screen takes every tap until it has faded out.
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        _gameState = &Engine::SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>();
        LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                      {"name": "Windows", "template": "Templates/Game/LevelWindows.json"}])");
        // A request to move the combat clock on joins this group as an entity, and each arrival
        // adds one. The callback captures the fixture, so it must not outlive it; it is registered
        // under _watch for that.
        game()
            .GetGroup(GameMatcher::ProgressCombatClockRequest())
            .onEntityAdded.Add(&_watch, [this](auto&, GameEntity, int, auto*) { ++clockProgressions; });
        EnterGameplay();
        // Keys and both other currencies are given too, so that a test can show they are not
        // banked along with the coins.
        meta().ReplaceRoundResources({{ResourceType::SoftCurrency, 15},
                                      {ResourceType::Key, 2},
                                      {ResourceType::HardCurrency, 1},
                                      {ResourceType::GameCurrency, 30}});
        RunFrames();
    }

    void TearDown() override {
        // Readiness of the ad is static and outlives the fixture. One test switches it off, so it
        // is switched on again here for whichever test runs next.
        Engine::Publisher::Ads::SetRewardedReady(true);
        ViewsTest::TearDown();
    }

    /// The player dead, with the revive on offer, as the death handling leaves it.
    GameEntity DieWithTheReviveOffered() {
        const GameEntity player = game().CreateEntity();
        player.isPlayer(true);
        RunFrames(1); // the arriving player is given the health of its progress first
        // These values go in after the frame above, or the game would overwrite them with those of
        // the progress.
        player.ReplaceMaxHealth(MaxHealth);
        player.ReplaceHealth(0);
        player.isKilled(true);
        // The watcher is a member of the fixture, so the reference the entity holds stays good for
        // the whole test.
        player.AddAnyHealthListener(Engine::Ref<IAnyHealthListener>(&watcher));
        _gameState->SetSubState(GameSubState::Revive);
        _gameState->SetGameResult(GameResult::Failure);
        RunFrames(2);
        // Whatever was heard while the death was being set up is dropped, so the list holds only
        // what happens after the player decides.
        watcher.heard.clear();
        return player;
    }

    void EnterGameplay() {
        _gameState->SetState(GameState::Gameplay);
        RunFrames();
    }

    void EndTheLevel(GameResult result) {
        // State and result are both set before any frame runs, so no frame sees the level over
        // with the earlier result.
        _gameState->SetState(GameState::GameOver);
        _gameState->SetGameResult(result);
        RunFrames(2);
    }

    void TapOn(std::string_view path) {
        const Engine::Ref<Engine::RectTransform> rect = Find(path)->transform().As<Engine::RectTransform>();
        // The middle of the rectangle is used rather than the position of the transform, which
        // lies at the pivot. With the pivot on the bottom edge of a button 100 high, the position
        // is on the edge and the middle is 50 above it.
        const Engine::Vector3 centre = rect->TransformPoint({rect->rect().center().x, rect->rect().center().y, 0});
        Tap({centre.x, centre.y});
    }

    /// Sits through the stand-in ad for its full time and closes it, as a player who wants the reward does.
    void WatchTheAd() {
        // A failed ASSERT leaves only this helper; the test that called it carries on and may fail
        // again further down.
        ASSERT_TRUE(Engine::Publisher::Ads::IsShowing()) << "the tap put an ad on screen";
        // The extra 0.2 seconds carry the wait safely past the full length, so that closing the ad
        // counts as having watched it.
        RunFor(Engine::Publisher::Ads::RewardedSeconds + 0.2);
        TapOn("Rewarded Ad/Card/Close");
        RunFrames(2);
        ASSERT_FALSE(Engine::Publisher::Ads::IsShowing());
    }

    // A window is open or closed by its own state, while a button such as the revive one is hidden
    // by the alpha of its canvas group and stays findable. IsShown reads that one group and not
    // those of its parents.
    static bool IsOpen(std::string_view path) { return Find<Kelmaro::Common::GUI::Window>(path)->IsActive(); }
    static bool IsShown(std::string_view path) { return Find<Engine::CanvasGroup>(path)->alpha > 0; }
    // The lookup throws when there is no entry for coins, rather than reporting zero.
    static int OwnedCoins() { return meta().storedResources().values.at(ResourceType::SoftCurrency); }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static MetaContext& meta() { return contexts().meta(); }

    HealthWatcher watcher;
    int clockProgressions = 0;

private:
    Kelmaro::GameStateService* _gameState = nullptr;
    // Declared last and so destroyed first, before the counter that the callback writes to.
    Engine::Lifetime _watch;
};

TEST_F(LevelWindowsTest, TakingTheReviveBringsThePlayerBackWithFullHealthOnce) {
    const GameEntity player = DieWithTheReviveOffered();
    ASSERT_TRUE(IsOpen("Windows/Revive Window"));
    ASSERT_TRUE(IsShown("Windows/Revive Window/Content/Panel/Revive Button"));
    EXPECT_FALSE(IsOpen("Windows/End Screen")) << "the level is not over while the revive is on offer";

    TapOn("Windows/Revive Window/Content/Panel/Revive Button");
    WatchTheAd();
    EXPECT_FALSE(player.isKilled());
    EXPECT_EQ(player.health().value, MaxHealth);
    // The comparison is exact: one event carrying 20. A second event, or one with another value on
    // the way up, would fail it.
    EXPECT_EQ(watcher.heard, std::vector<int>{MaxHealth}) << "every health view hears of the full bar";
    EXPECT_TRUE(game().isReviveCounter()) << "the one revive of the level is used";
    EXPECT_EQ(clockProgressions, 1) << "the fight goes on from where the death stopped it";
    EXPECT_EQ(meta().gameSubState().current, GameSubState::None);
    EXPECT_EQ(meta().gameState().current, GameState::Gameplay);
    EXPECT_FALSE(IsOpen("Windows/Revive Window"));
    EXPECT_FALSE(IsOpen("Windows/End Screen"));
}

TEST_F(LevelWindowsTest, AnAdClosedEarlyOnlyHidesTheReviveButton) {
    const GameEntity player = DieWithTheReviveOffered();
    TapOn("Windows/Revive Window/Content/Panel/Revive Button");
    ASSERT_TRUE(Engine::Publisher::Ads::IsShowing());
    // One second has to stay shorter than RewardedSeconds for this to count as closing early.
    RunFor(1);
    TapOn("Rewarded Ad/Card/Close");
    RunFrames(2);
    EXPECT_TRUE(player.isKilled());
    EXPECT_FALSE(game().isReviveCounter());
    EXPECT_EQ(clockProgressions, 0);
    EXPECT_FALSE(IsShown("Windows/Revive Window/Content/Panel/Revive Button"));
    EXPECT_TRUE(IsOpen("Windows/Revive Window")) << "the player still has to decide";
}

TEST_F(LevelWindowsTest, DecliningTheReviveEndsTheLevelOnTheLostScreen) {
    const GameEntity player = DieWithTheReviveOffered();
    TapOn("Windows/Revive Window/Content/Panel/Decline Button");
    RunFrames(2);
    EXPECT_EQ(meta().gameState().current, GameState::GameOver);
    EXPECT_EQ(meta().gameSubState().current, Kelmaro::GameSubState::None) << "the offer does not outlive the level";
    EXPECT_TRUE(player.isKilled());
    EXPECT_TRUE(IsOpen("Windows/End Screen"));
    EXPECT_TRUE(IsOpen("Windows/End Screen/Lost"));
    EXPECT_FALSE(IsOpen("Windows/End Screen/Won"));
    EXPECT_FALSE(Find("Windows/Revive Window/Content")->activeInHierarchy()) << "the offer is gone from the screen";
    EXPECT_EQ(Find<Engine::Text>("Windows/End Screen/Lost/Summary/Coins/Amount")->text(), "15");
}

TEST_F(LevelWindowsTest, TheDoubledRewardBanksTwiceTheCoinsAndASecondTapOnCollectBanksNothing) {
    // The amount owned depends on the booted progress, so the test compares against it rather than
    // against a fixed number.
    const int owned = OwnedCoins();
    EndTheLevel(GameResult::Success);
    ASSERT_TRUE(IsOpen("Windows/End Screen/Won"));
    EXPECT_FALSE(IsOpen("Windows/End Screen/Lost"));
    EXPECT_EQ(Find<Engine::Text>("Windows/End Screen/Won/Reward/Amount")->text(), "15");
    ASSERT_TRUE(IsShown("Windows/End Screen/Won/Double Button"));

    TapOn("Windows/End Screen/Won/Double Button");
    WatchTheAd();
    // Doubling turns 15 coins into 30, and the whole map is compared: the keys and other
    // currencies given in SetUp are no longer in the round.
    EXPECT_EQ(meta().roundResources().values, (std::map<ResourceType, int>{{ResourceType::SoftCurrency, 30}}));
    EXPECT_EQ(Find<Engine::Text>("Windows/End Screen/Won/Reward/Amount")->text(), "30");
    EXPECT_FALSE(IsShown("Windows/End Screen/Won/Double Button")) << "one doubling per level";

    const int keys = meta().storedResources().values.at(ResourceType::Key);
    // Both taps come before the half second in which the game goes back to the menu. Banking twice
    // would give owned + 60.
    TapOn("Windows/End Screen/Won/Collect Button");
    TapOn("Windows/End Screen/Won/Collect Button");
    RunFor(0.5);
    EXPECT_EQ(OwnedCoins(), owned + 30) << "banked once, however many taps";
    EXPECT_EQ(meta().storedResources().values.at(ResourceType::Key), keys) << "only coins are banked";
    EXPECT_EQ(meta().gameState().current, GameState::MainMenu);
}

TEST_F(LevelWindowsTest, TheEndScreenOffersNoDoublingWithoutAnAdOrWithoutCoins) {
    struct Row {
        const char* what;
        bool adReady;
        int coins;
    };
    // Each row takes away just one of the two conditions: the first has coins but no ad, the
    // second an ad but no coins.
    const Row rows[] = {{"no ad ready", false, 15}, {"no coins gathered", true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::Publisher::Ads::SetRewardedReady(row.adReady);
        // The row before ended on GameOver, so each row has to re-enter Gameplay for its end
        // screen to open afresh.
        EnterGameplay();
        meta().ReplaceRoundResources({{ResourceType::SoftCurrency, row.coins}});
        RunFrames();
        EndTheLevel(GameResult::Success);
        EXPECT_TRUE(IsOpen("Windows/End Screen/Won"));
        EXPECT_FALSE(IsShown("Windows/End Screen/Won/Double Button"));
    }
}

TEST_F(LevelWindowsTest, EachEndScreenBanksItsOwnRun) {
    const int owned = OwnedCoins();
    EndTheLevel(GameResult::Failure);
    TapOn("Windows/End Screen/Lost/Collect Button");
    RunFor(0.5);
    EXPECT_EQ(OwnedCoins(), owned + 15);

    // A second run in the same scene shows that the guard against double taps is lifted for the
    // next end screen: 15 and then 8 make 23 in all.
    EnterGameplay();
    meta().ReplaceRoundResources({{ResourceType::SoftCurrency, 8}});
    RunFrames();
    EndTheLevel(GameResult::Failure);
    TapOn("Windows/End Screen/Lost/Collect Button");
    RunFor(0.5);
    EXPECT_EQ(OwnedCoins(), owned + 15 + 8) << "the next end screen banks again";
}

TEST_F(LevelWindowsTest, PiecesOfALevelGoingWithTheirSceneTakeTheirRegistrationsAlong) {
    // A level's pieces come and go with its scene; what they leave in the lasting meta context grows every level. The
    // tutorial's hints stay asleep once it is done, and must leave nothing either. The first visit may set up what
    // lasts, such as the list of levels that hold a tutorial, so the second is measured.
    for (const std::string_view piece : {"Templates/Game/LevelWindows.json", "Templates/Tutorial/LevelTutorial.json"}) {
        SCOPED_TRACE(piece);
        int before = 0;
        for (int visit = 0; visit < 2; ++visit) {
            // Taken anew on each visit, so the check after the loop compares with the count just
            // before the second visit. The scene from SetUp stays loaded throughout and weighs
            // equally on both sides.
            before = meta().count();
            // Doubled braces are how fmt writes a plain brace; the single pair takes the path of
            // the piece.
            LoadScene(
                fmt::format(R"([{{"name": "Container", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
                                      {{"name": "Piece", "template": "{}"}}])",
                            piece),
                "Again");
            RunFrames();
            // Without this the final check would prove nothing, as a piece that registers nothing
            // would pass it too.
            EXPECT_GT(meta().count(), before) << "the pieces listen to the game";
            const Engine::AsyncOperation unload = Engine::Scenes::UnloadAsync("Again");
            ASSERT_TRUE(RunUntil([&] { return unload.isDone(); }));
            ASSERT_FALSE(unload.hasFailed());
            // Frames run after the unload before anything is counted, so that clean-up left to a
            // later frame is done.
            RunFrames();
        }
        EXPECT_EQ(meta().count(), before);
    }
}

} // namespace
