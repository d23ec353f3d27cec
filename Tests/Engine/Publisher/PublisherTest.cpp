#include "Engine/Publisher/Ads.h"
#include "Engine/Publisher/Analytics.h"
#include "Engine/Publisher/RewardedAdCard.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Tests/Engine/Ui/UiFixture.h"

using namespace Engine;
using namespace Engine::Publisher;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A game screen with one button in the middle, under which the ad's close button lies.
class RewardedAds : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadCanvas(R"([{"name": "Play", "components": {"RectTransform": {"size": [1080, 1920]}, "Image": {},
                        "Button": {}}}])");
        Find<Button>("Ui/Play")->onClick.Add([this] { calls.push_back("game button"); });
    }

    bool Show(std::string_view placement = "Revive") {
        return Ads::TryShowRewarded(
            placement, [this] { calls.push_back("rewarded"); }, [this] { calls.push_back("closed"); });
    }

    static Vector2 OnScreen(std::string_view path) {
        return Vector2(Find(path)->transform().As<RectTransform>()->worldCenter());
    }

    std::string Countdown() const { return Find<Text>("Rewarded Ad/Card/Countdown")->text(); }

    std::vector<std::string> calls;
};

TEST_F(RewardedAds, ClosingRewardsOnlyAfterTheFullCountdown) {
    const struct {
        double secondsShown;
        std::vector<std::string> expected;
    } cases[] = {{0, {"closed"}}, {2.5, {"closed"}}, {3, {"rewarded", "closed"}}, {10, {"rewarded", "closed"}}};
    for (const auto& shown : cases) {
        calls.clear();
        ASSERT_TRUE(Show()) << shown.secondsShown;
        RunFrames();
        const Vector2 close = OnScreen("Rewarded Ad/Card/Close");
        Tap(OnScreen("Rewarded Ad/Card/Notice"));
        EXPECT_THAT(calls, IsEmpty()) << "the ad covers the game and only its close button ends it";
        RunFor(shown.secondsShown);
        Tap(close);
        EXPECT_EQ(calls, shown.expected) << shown.secondsShown;
        EXPECT_FALSE(Ads::IsShowing());
        RunFrames();
        EXPECT_THROW(Find("Rewarded Ad"), std::exception) << "the card is gone";
        Tap(close);
        EXPECT_EQ(calls.back(), "game button") << "the game takes presses again";
    }
}

TEST_F(RewardedAds, TheCountdownRunsOnRealTimeWhateverTheTimeScale) {
    Time::timeScale(0);
    ASSERT_TRUE(Show("Double reward"));
    RunFrames();
    EXPECT_EQ(Find<Text>("Rewarded Ad/Card/Placement")->text(), "Double reward");
    EXPECT_EQ(Countdown(), "Reward in 3");
    RunFor(1.5);
    EXPECT_EQ(Countdown(), "Reward in 2");
    RunFor(1.6);
    EXPECT_EQ(Countdown(), "Reward earned");
    Tap(OnScreen("Rewarded Ad/Card/Close"));
    EXPECT_THAT(calls, ElementsAre("rewarded", "closed"));
}

TEST_F(RewardedAds, NoAdIsShownWhenNoneIsReadyOrOneIsOnScreen) {
    Ads::SetRewardedReady(false);
    EXPECT_FALSE(Ads::IsRewardedReady());
    EXPECT_FALSE(Show());
    RunFor(4);
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_THROW(Find("Rewarded Ad"), std::exception);

    Ads::SetRewardedReady(true);
    ASSERT_TRUE(Show("Revive"));
    EXPECT_FALSE(Show("Double reward")) << "one at a time";
    RunFor(3.5);
    Find<RewardedAdCard>("Rewarded Ad")->Close();
    EXPECT_THAT(calls, ElementsAre("rewarded", "closed")) << "the refused show added nothing";

    Ads::SetRewardedReady(false);
    Boot();
    EXPECT_TRUE(Ads::IsRewardedReady()) << "a new application starts with an ad ready";
}

TEST_F(RewardedAds, TheClosedCallbackMayShowTheNextAd) {
    ASSERT_TRUE(Ads::TryShowRewarded("Revive", {}, [this] {
        calls.push_back("first closed");
        EXPECT_TRUE(Show("Double reward"));
    }));
    RunFrames();
    Tap(OnScreen("Rewarded Ad/Card/Close"));
    EXPECT_THAT(calls, ElementsAre("first closed"));
    EXPECT_TRUE(Ads::IsShowing());
    RunFor(3);
    Tap(OnScreen("Rewarded Ad/Card/Close"));
    EXPECT_THAT(calls, ElementsAre("first closed", "rewarded", "closed"));
}

class AnalyticsEvents : public EngineTest {};

TEST_F(AnalyticsEvents, EachEventIsLoggedOnceAndKeptWithItsParametersInOrder) {
    const Analytics::Mission mission{.isTutorial = true,
                                     .missionType = "Regular",
                                     .missionName = "World 3",
                                     .missionID = "2",
                                     .missionAttempt = 4,
                                     .score = 0};
    const Values extra = {{"KilledEnemies", std::string("7")}, {"TotalGoldGathered", 15}};
    logged.clear();
    Analytics::MissionStarted(mission);
    Analytics::MissionFailed(mission, extra);
    Analytics::FeatureUnlocked("Player Attack upgraded to level 2", "Stat", {{"level", 2}});

    const std::vector<Analytics::Event>& events = Analytics::events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "mission_started");
    EXPECT_EQ(events[0].parameters, (Values{{"isTutorial", true},
                                            {"missionType", std::string("Regular")},
                                            {"missionName", std::string("World 3")},
                                            {"missionID", std::string("2")},
                                            {"missionAttempt", 4}}));
    EXPECT_EQ(events[1].name, "mission_failed");
    EXPECT_EQ(events[1].parameters, (Values{{"isTutorial", true},
                                            {"missionType", std::string("Regular")},
                                            {"missionName", std::string("World 3")},
                                            {"missionID", std::string("2")},
                                            {"score", 0},
                                            {"missionAttempt", 4},
                                            {"KilledEnemies", std::string("7")},
                                            {"TotalGoldGathered", 15}}));
    EXPECT_EQ(events[2].parameters, (Values{{"featureName", std::string("Player Attack upgraded to level 2")},
                                            {"featureType", std::string("Stat")},
                                            {"level", 2}}));

    ASSERT_EQ(logged.size(), 3u) << "one line each";
    EXPECT_THAT(logged[0], testing::HasSubstr("mission_started isTutorial=True missionType=Regular"));
    EXPECT_THAT(logged[1], testing::HasSubstr("KilledEnemies=7 TotalGoldGathered=15"));

    Boot();
    EXPECT_THAT(Analytics::events(), IsEmpty()) << "nothing is kept from one application to the next";
}

} // namespace
