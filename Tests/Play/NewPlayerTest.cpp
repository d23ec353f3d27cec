#include "Tests/Play/PictureTest.h"
#include "Tests/Play/RunDriver.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Publisher/Ads.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <fmt/core.h>

#include <algorithm>

using Kelmaro::CombatClockState;
using Kelmaro::GameResult;
using Kelmaro::GameState;

namespace {

constexpr const char* FirstLevelKey = "first_level";
constexpr const char* FirstUpgradeKey = "first_upgrade";
/// The steps of the level tutorial that wait for the player, in their order; the others hand over in the frame.
const std::vector<std::string> LevelTutorialSteps{"Show Welcome",  "Read Welcome", "Show Sling", "Throw",
                                                  "Wait For Pick", "Show Pick",    "Buy"};
const std::vector<std::string> MenuTutorialSteps{"Settle",      "Show Welcome",  "Read Welcome",
                                                 "Show Tab",    "Open Tab",      "Show Upgrade",
                                                 "Buy Upgrade", "Show Farewell", "Read Farewell"};
/// What the shipped first stat level costs: 50 coins times the character level, 0, plus one.
constexpr int FirstStatPrice = 50;
constexpr int GlanceFrames = 20;

/// A new player's first start on an empty data folder, played by pointer input alone: the level tutorial on the first
/// level, the menu tutorial on the way back, and what of them is remembered.
class NewPlayerTest : public RunDriver {
protected:
    void SetUp() override {
        newPlayer = true;
        RunDriver::SetUp();
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static std::string CurrentStep() {
        GameContext& game = contexts().game();
        return game.hasCurrentTutorialAction() && game.currentTutorialAction().value
                   ? game.currentTutorialAction().value->name()
                   : "";
    }
    /// The key of the running tutorial, or empty.
    static std::string Running() {
        GameContext& game = contexts().game();
        return game.hasCurrentTutorial() && game.currentTutorial().value ? game.currentTutorial().value->uniqueKey : "";
    }
    static bool Stored(const std::string& key) {
        return Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IStorageService>().GetBool(
            Kelmaro::TutorialBrain::StorageKey(key));
    }
    static const Kelmaro::CharacterProgressionComponent& progression() {
        return contexts().meta().characterProgression();
    }

    /// Where a person sees the pointer of a hint: the middle of its ring.
    static Engine::Vector2 Pointed(const std::string& hint) { return Playtest::ScreenCentreOf(*Find(hint + "/Spot")); }

    /// Waits for the tutorial of that object to begin, then does what each of its screens asks, as a person does:
    /// reads a text to its end and taps it away, pulls the sling, presses what a hint points at. Gives the steps met,
    /// in order, once the tutorial is over.
    std::vector<std::string> Follow(const std::string& tutorial, const std::string& key) {
        std::vector<std::string> met;
        const auto running = [&] { return Running() == key || Find<Kelmaro::TutorialBrain>(tutorial)->IsRunning(); };
        if (!RunUntil(running, 30)) {
            ADD_FAILURE() << key << " never began";
            return met;
        }
        const std::string ui = tutorial + "/Ui/";
        const double deadline = host->realTime() + 90;
        int settled = 0;
        bool pictured = false;
        while (running() && host->realTime() < deadline) {
            const std::string step = CurrentStep();
            // The Game context is reset a few frames into the menu, and the running step is put back in the frame
            // after.
            if (!step.empty() && (met.empty() || met.back() != step)) {
                met.push_back(step);
                settled = 0;
                pictured = false;
            }
            ++settled;
            const bool typing = contexts().input().isTutorialClickBlocked();
            if (hand->isIdle() && settled >= GlanceFrames * 2 && !typing && !pictured) {
                pictured = true;
                OnStep(step);
            }
            if (hand->isIdle() && settled > GlanceFrames * 2) {
                Act(ui, step);
            }
            Step();
        }
        EXPECT_EQ(Running(), "") << key << " still stands on " << CurrentStep();
        return met;
    }

    /// Once the screen of a step has faded in and its text is typed.
    virtual void OnStep(const std::string& step) {
        if (step == "Open Tab") {
            EXPECT_FALSE(Find("Main Menu/First Play Hint")->activeInHierarchy()) << "one hand on the menu at a time";
        }
    }

    void Act(const std::string& ui, const std::string& step) {
        const bool typing = contexts().input().isTutorialClickBlocked();
        if ((step == "Read Welcome" || step == "Read Farewell") && !typing) {
            const std::string text = step == "Read Welcome" ? "Welcome" : "Farewell";
            hand->Tap(Playtest::ScreenCentreOf(*Find(ui + text + "/Speech Bubble")));
        } else if (step == "Throw" && Seen().clock == CombatClockState::ShurikenSpin && Playtest::HeldShuriken()) {
            ASSERT_TRUE(Playtest::PullSling(*hand, 0, 2.0f));
        } else if (step == "Buy") {
            hand->Tap(Pointed(ui + "Pick Hint"));
        } else if (step == "Open Tab") {
            hand->Tap(Pointed(ui + "Tab Hint"));
        } else if (step == "Buy Upgrade") {
            hand->Tap(Pointed(ui + "Upgrade Hint"));
        } else {
            return;
        }
        hand->Wait(GlanceFrames);
    }

    /// Plays the first level with its tutorial, then on to its end screen.
    void PlayTheFirstLevel() {
        ASSERT_TRUE(Press("StartDungeonRequestButton"));
        EXPECT_EQ(Follow("Level Tutorial", FirstLevelKey), LevelTutorialSteps);
        EXPECT_TRUE(Stored(FirstLevelKey)) << "the last step done, the tutorial is behind the player";
        EXPECT_TRUE(Find("Run Hud/Sling Hint")->activeSelf()) << "the nudge to throw is back for the next throws";
        ASSERT_TRUE(PlayToTheNextChoice());
        ASSERT_EQ(Seen().state, GameState::GameOver) << "the level offered a revive";
        ASSERT_TRUE(Press("CollectRoundResourcesButton"));
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 5));
    }
};

TEST_F(NewPlayerTest, TheTutorialsTeachTheFirstLevelAndTheFirstUpgradeAndAreNotShownAgainAfterARestart) {
    MakeEnemiesFrail();
    OpenGame();
    RunFor(2);
    EXPECT_EQ(Running(), "") << "a menu before any level has no tutorial";
    EXPECT_FALSE(Stored(FirstLevelKey));
    EXPECT_FALSE(Stored(FirstUpgradeKey));

    PlayTheFirstLevel();
    EXPECT_EQ(Seen().result, GameResult::Success);
    EXPECT_TRUE(Stored(FirstLevelKey)) << "the return to the menu keeps what the level tutorial stored";
    const int coins = OwnedCoins();
    ASSERT_GE(coins, FirstStatPrice) << "the first level pays for the first upgrade";

    EXPECT_EQ(Follow("Menu Tutorial", FirstUpgradeKey), MenuTutorialSteps);
    EXPECT_EQ(progression().attackStatLevel, 1) << "the card that the hint pointed at was bought";
    EXPECT_EQ(OwnedCoins(), coins - FirstStatPrice);
    EXPECT_TRUE(Stored(FirstUpgradeKey));
    EXPECT_TRUE(Stored(FirstLevelKey));

    OpenGame();
    EXPECT_EQ(progression().attackStatLevel, 1);
    EXPECT_TRUE(Stored(FirstLevelKey));
    EXPECT_TRUE(Stored(FirstUpgradeKey));
    RunFor(2);
    EXPECT_EQ(Running(), "");
    ASSERT_TRUE(StartLevel());
    RunFor(3);
    EXPECT_EQ(Running(), "") << "the next level has no tutorial";
    EXPECT_FALSE(Find("Level Tutorial/Ui")->activeSelf());
}

TEST_F(NewPlayerTest, LosingTheTutorialLevelRearmsItsTutorialAndTheSecondAttemptCompletesIt) {
    MakeEnemiesDeadly();
    OpenGame();
    Engine::Publisher::Ads::SetRewardedReady(false);
    PlayTheFirstLevel();
    EXPECT_EQ(Seen().result, GameResult::Failure);
    EXPECT_FALSE(Stored(FirstLevelKey)) << "the lost level re-arms its tutorial";
    // Back in the menu after the first level, the menu tutorial runs whether it was won or lost.
    EXPECT_EQ(Follow("Menu Tutorial", FirstUpgradeKey), MenuTutorialSteps);
    EXPECT_EQ(progression().attackStatLevel, 0) << "a lost level brings no coins home";

    MakeEnemiesFrail();
    OpenGame();
    PlayTheFirstLevel();
    EXPECT_EQ(Seen().result, GameResult::Success);
    EXPECT_TRUE(Stored(FirstLevelKey)) << "a won level keeps it done";
}

/// The same first start, with a picture of every tutorial screen saved where PLONKY_SCREENSHOTS names a folder.
class NewPlayerPictureTest : public PictureTest<NewPlayerTest> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 400}; }

    void OnStep(const std::string& step) override {
        if (step.starts_with("Show") || step == "Settle" || step == "Wait For Pick") {
            return;
        }
        NewPlayerTest::OnStep(step);
        std::string name = step;
        std::ranges::replace(name, ' ', '-');
        Capture(fmt::format("Tutorial{:02}-{}", ++_pictures, name));
        if (step == "Throw") {
            // A player who does nothing is nudged.
            RunFor(5);
            EXPECT_FLOAT_EQ(Find<Engine::CanvasGroup>("Level Tutorial/Ui/Sling Hint/Label")->alpha, 1);
            EXPECT_FALSE(Find("Run Hud/Sling Hint")->activeInHierarchy()) << "one hint to throw at a time";
            Capture(fmt::format("Tutorial{:02}-Nudge", ++_pictures));
        }
    }

private:
    int _pictures = 0;
};

TEST_F(NewPlayerPictureTest, EveryTutorialScreen) {
    MakeEnemiesFrail();
    OpenGame();
    PlayTheFirstLevel();
    EXPECT_EQ(Follow("Menu Tutorial", FirstUpgradeKey), MenuTutorialSteps);
}

} // namespace
