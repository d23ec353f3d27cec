/*
 * Plays rewarded ads through the bound service, closing them with a tap on the scene's close
 * button, and collects what the callback receives in order. How long an ad runs before the tap
 * decides the results. A second service, tested without a scene, answers straight away.
 */
#include "Engine/Publisher/Ads.h"
#include "Engine/Ui/RectTransform.h"
#include "Tests/Support/EngineTest.h"
#include "_Game/Sources/Features/Ads/Services/AdServices.h"

using namespace Kelmaro;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The bound ad service over the stand-in ad, closed by the pointer as a player closes it.
class AdServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("[]");
    }

    // The frames run after the request, so the ad's objects are in the scene before TapClose looks
    // them up by path.
    void Show(const std::string& placement) {
        service.ShowRewarded(placement, [this](bool isRewarded) { results.push_back(isRewarded); });
        RunFrames();
    }
    void TapClose() {
        Tap(Engine::Vector2(Find("Rewarded Ad/Card/Close")->transform().As<Engine::RectTransform>()->worldCenter()));
    }

    ZelkAdService service;
    std::vector<bool> results;
};

TEST_F(AdServiceTest, AnAdClosedEarlyOnlyClosesAndOneWatchedToTheEndRewardsFirst) {
    ASSERT_TRUE(service.IsRewardedAvailable());
    Show(AdPlacements::Revive);
    RunFor(1);
    TapClose();
    EXPECT_THAT(results, ElementsAre(false));

    results.clear();
    Show(AdPlacements::DoubleReward);
    // Three seconds are enough for the reward, so true arrives before the false of closing; the
    // one second above gave false alone.
    RunFor(3);
    TapClose();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(AdServiceTest, WithoutAReadyAdTheGameIsToldSoAndNothingIsShown) {
    Engine::Publisher::Ads::SetRewardedReady(false);
    EXPECT_FALSE(service.IsRewardedAvailable());
    Show(AdPlacements::Revive);
    RunFor(4);
    EXPECT_FALSE(Engine::Publisher::Ads::IsShowing());
    EXPECT_THAT(results, IsEmpty()) << "the caller's button stays as it was";
}

TEST(DummyAdService, GrantsEveryAdAtOnce) {
    DummyAdService service;
    std::vector<bool> results;
    EXPECT_TRUE(service.IsRewardedAvailable());
    // No frame runs in this test, so the callback has to be called inside ShowRewarded itself.
    service.ShowRewarded(AdPlacements::Revive, [&](bool isRewarded) { results.push_back(isRewarded); });
    EXPECT_THAT(results, ElementsAre(true));
}

} // namespace
