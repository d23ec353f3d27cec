/*
 * Runs the tutorial follower frame by frame and checks which tutorials it counts as started,
 * completed or missed. StandIns builds a canvas whose objects carry tutorial keys, and Follow is
 * the loop: the follower watches, an idle hand gets its next move, the game's part is played, then
 * the frame runs. One test plays the level and menu tutorials to their ends; the other covers the
 * target and waits out the follower's patience. Follower, hand and recorded answers belong to the
 * fixture, so their state carries over from one Follow call to the next within a test.
 */
#include "Tools/Playtest/TutorialFollower.h"
#include "Tests/Play/TutorialTest.h"

#include "Engine/Ui/Button.h"
#include "Tools/Playtest/Hand.h"
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Kelmaro::GameState;
using Ask = Playtest::TutorialFollower::Ask;

namespace {

/// The scripted player's tutorial following, on the shipped level and menu tutorials over stand-ins for the objects
/// that they point at; the test plays the game's part of a level: the throw and the item pick's opening.
class TutorialFollowerTest : public TutorialTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so that the flag already holds while that runs.
        newPlayer = true;
        TutorialTest::SetUp();
        // The shipped scenes' own tutorials stay out of the way of the copies on the stand-ins.
        for (const char* shipped : {"Menu Tutorial", "Level Tutorial"}) {
            // A tutorial that is not loaded is passed over, so the setup works whichever of the
            // two is present.
            if (IsLoaded(shipped)) {
                Find(shipped)->SetActive(false);
            }
        }
        _hand.emplace(*host);
    }

    static std::string StandIns(const std::string& more = "") {
        // The pick screen starts at alpha 0 and waits for a test to open it. The buy button's key
        // names the Anchor child as its target, placed 90 up, which is half the button's height of
        // 180.
        return R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                "components": {"Camera": {"orthographicSize": 9.6, "depth": 5, "clearsBackground": false}}},
            {"name": "Stand-ins", "components": {"RectTransform": {"stretch": 0}, "Canvas": {"sortingOrder": 50},
                "GraphicRaycaster": {}}, "children": [
                {"name": "Tabs", "components": {"RectTransform": {"stretch": 0}, "ScrollView": {"content": "./Pages"},
                    "TutorialTarget": {"key": "MenuTabs"}},
                    "children": [{"name": "Pages", "components": {"RectTransform": {"stretch": 0}}}]},
                {"name": "Pick Screen", "components": {"RectTransform": {"stretch": 0}, "CanvasGroup": {"alpha": 0},
                    "Window": {}, "TutorialTarget": {"key": "ItemPick"}}, "children": [
                    {"name": "Buy", "position": [-300, -200], "components": {"RectTransform": {"size": [260, 180]},
                        "Image": {}, "Button": {}, "TutorialTarget": {"key": "ItemBuyButton", "target": "./Anchor"}},
                        "children": [{"name": "Anchor", "position": [0, 90], "components": {"RectTransform": {}}}]}]},
                {"name": "Upgrade Tab", "position": [360, -880], "components": {"RectTransform": {"size": [200, 150]},
                    "Image": {}, "Button": {}, "TutorialTarget": {"key": "UpgradeTabButton"}}},
                {"name": "First Upgrade", "position": [0, 200], "components": {"RectTransform": {"size": [300, 300]},
                    "Image": {}, "Button": {}, "TutorialTarget": {"key": "FirstUpgradeButton"}}})" +
               more + "]}";
    }

    // Empty both when no action is current and when the current one holds a null reference; the
    // name is read only after both checks.
    static std::string CurrentStep() {
        return game().hasCurrentTutorialAction() && game().currentTutorialAction().value
                   ? game().currentTutorialAction().value->name()
                   : "";
    }

    /// Lets the follower play for a while; `game` plays the rest of the game on each frame.
    void Follow(
        int frames, const std::function<void()>& game = [] {}) {
        for (int frame = 0; frame < frames; ++frame) {
            // Watch runs on every frame, also while the hand is still busy with a gesture. The
            // follower is asked for a move only when the hand is idle, so `asked` holds one answer
            // for each idle frame, not for each frame.
            follower.Watch();
            if (_hand->isIdle()) {
                asked.push_back(follower.Follow(*_hand));
            }
            // This calls the parameter, which hides the game() that CurrentStep uses. It runs
            // before the hand and the frame, so both meet what it changed.
            game();
            _hand->BeforeFrame();
            RunFrames();
        }
    }

    Playtest::TutorialFollower follower;
    std::vector<Ask> asked;
    Engine::Lifetime clickWatch;

private:
    // Empty until SetUp, since the hand is built on the host; Follow dereferences it and must not
    // run earlier.
    std::optional<Playtest::Hand> _hand;
};

TEST_F(TutorialFollowerTest, FollowsTheLevelAndTheMenuTutorialToTheirEnds) {
    LoadTutorials(StandIns() + R"(,
        {"name": "Level Tutorial Copy", "template": "Templates/Tutorial/LevelTutorial.json"},
        {"name": "Menu Tutorial Copy", "template": "Templates/Tutorial/MenuTutorial.json"})");
    // One counter serves all three buttons and is not reset between the tutorials: 1 after the
    // level, then 3 once the menu tutorial has added two presses.
    int clicks = 0;
    for (const char* button : {"Stand-ins/Pick Screen/Buy", "Stand-ins/Upgrade Tab", "Stand-ins/First Upgrade"}) {
        Find<Engine::Button>(button)->onClick.Add(&clickWatch, [&clicks] { ++clicks; });
    }

    Enter(GameState::Gameplay);
    ASSERT_EQ(Current(), "first_level");
    // The whole 3000 frames are run, with no early way out, so the number has to cover the longest
    // run of the tutorial.
    Follow(3000, [] {
        // The level's part: a throw leaves the sling, and after the fight the item pick opens.
        const std::string step = CurrentStep();
        if (step == "Throw") {
            // Flips on each frame of the step, so that the step meets both a grab and a release
            // whatever the flag was at first.
            game().isGrabbed(!game().isGrabbed());
        } else if (step == "Wait For Pick") {
            Find<Kelmaro::Common::GUI::Window>("Stand-ins/Pick Screen")->Open();
        }
    });
    EXPECT_TRUE(Stored("first_level"));
    EXPECT_EQ(clicks, 1) << "the item that the hint points at was bought";

    Enter(GameState::MainMenu);
    ASSERT_EQ(Current(), "first_upgrade");
    Follow(3000);
    EXPECT_TRUE(Stored("first_upgrade"));
    EXPECT_EQ(clicks, 3) << "the upgrades tab and the first upgrade were pressed";
    EXPECT_EQ(Current(), "");

    // The same follower watched both tutorials, so these totals span the two.
    EXPECT_EQ(follower.started(), 2);
    EXPECT_EQ(follower.completed(), 2);
    EXPECT_EQ(follower.missed(), 0);
}

TEST_F(TutorialFollowerTest, ABlockedHintCountsAsMissedAndThePlayerThenPlaysOn) {
    // The hint points at a button that a panel covers; the step can never be followed.
    LoadTutorials(StandIns(R"(, {"name": "Cover", "components": {"RectTransform": {"stretch": 0}, "Image": {}}})") +
                  "," +
                  Tutorial("blocked", LevelTrigger(),
                           R"([{"name": "Press", "components": {"WaitForButtonClickedTutorialAction":
                                   {"targetKey": "FirstUpgradeButton"}}}])"));
    Enter(GameState::Gameplay);
    ASSERT_EQ(Current(), "blocked");

    // Stops 10 frames short of the patience; the next 20 end 10 frames past it. The miss is thus
    // held to a narrow window around the limit, not to one exact frame.
    Follow(Playtest::TutorialFollower::PatienceFrames - 10);
    EXPECT_EQ(follower.missed(), 0);
    EXPECT_TRUE(follower.IsWaitingForPlayer());
    EXPECT_EQ(asked.back(), Ask::Hold) << "a person waits for a moment";
    Follow(20);
    EXPECT_EQ(follower.missed(), 1);
    EXPECT_EQ(asked.back(), Ask::Nothing) << "then plays on";
    EXPECT_FALSE(follower.IsWaitingForPlayer()) << "and a game that stands still from then on is stalled";
    // Two more full spells of patience, in which a step that was counted again would show as a
    // second miss.
    Follow(Playtest::TutorialFollower::PatienceFrames * 2);
    EXPECT_EQ(follower.missed(), 1) << "one step is missed once";
    EXPECT_EQ(follower.started(), 1);
    EXPECT_EQ(follower.completed(), 0);
}

} // namespace
