/*
 * Drives the input detectors with a simulated pointer and checks what they write into the Input
 * context. A test loads a detector, presses, moves and lifts through the host, and lets frames run
 * after each action so that the detector sees it. Directions are read from the context as they
 * stand, while swipes and drags are collected at the moment their entities are added, so a test
 * does not depend on how long those last. Expected values follow from the pixel distances given at
 * the fixture.
 */
#include "_Game/Sources/Features/Input/Views/InputDetectors.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Joystick.h"
#include "Tests/Play/ViewsTest.h"
#include "_Game/Sources/Features/Input/Config/InputConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"

using Engine::Vector2;
using testing::ElementsAre;

namespace {

/// The detectors on the shipped input settings at 400 dpi: a full direction at 200 px, a reference point that
/// trails by 300 px, swipes from 120 px within 0.3 s, full strength at 600 px.
class InputDetectorsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // The container's own settings object, not a copy, so a test that changes it has to put it
        // back.
        config = &Engine::SceneContainer::Of("Core").Resolve<Kelmaro::InputConfig>();
        // One handler serves both groups; the component that the new entity carries decides which
        // list gets the value.
        for (const auto& matcher : {InputMatcher::Swipe(), InputMatcher::DragInput()}) {
            input().GetGroup(matcher).onEntityAdded.Add(&_watch, [this](auto&, InputEntity entity, int, auto*) {
                if (entity.hasSwipe()) {
                    swipes.push_back(entity.swipe().direction);
                } else {
                    drags.push_back(entity.dragInput().value);
                }
            });
        }
    }

    /// A detector on a pad that covers the screen.
    void LoadPad(std::string_view detector) {
        LoadUi(fmt::format(R"([{{"name": "Pad", "components": {{"RectTransform": {{"size": [1080, 1920]}},
                                    "Image": {{}}, "{}": {{}}}}}}])",
                           detector));
    }

    // The frames after the move make each call a step of its own; moves without frames between
    // them could not be told apart.
    void Move(Vector2 to) {
        host->PointerMove(to);
        RunFrames();
    }

    static InputContext& input() { return Contexts::sharedInstance().input(); }
    static Vector2 Direction() { return input().directionInput().value; }

    Kelmaro::InputConfig* config = nullptr;
    std::vector<Vector2> swipes;
    std::vector<Vector2> drags;

private:
    Engine::Lifetime _watch;
};

// Compares each axis by itself with a tolerance of 0.001. On failure it reports both points, which
// a plain true or false would not.
testing::AssertionResult Near(Vector2 seen, float x, float y) {
    if (std::abs(seen.x - x) <= 1e-3f && std::abs(seen.y - y) <= 1e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << seen.x << ", " << seen.y << ") is not (" << x << ", " << y << ")";
}

TEST_F(InputDetectorsTest, TheDirectionPadFollowsTheFingerAndDragsItsReferencePointAlongBeyondItsReach) {
    LoadPad("DirectionInputDetector");
    host->PointerDown(Centre);
    RunFrames();
    ASSERT_TRUE(input().hasDirectionInput());
    EXPECT_TRUE(Near(Direction(), 0, 0));

    // 100 of the 200 px for a full direction give 0.5.
    Move(Centre + Vector2{0, 100});
    EXPECT_TRUE(Near(Direction(), 0, 0.5f));
    // 250 / 200 would be 1.25, hence the clamp. The distance is still below 300 px, so the
    // reference point has not moved, and 50 px then give 50 / 200 = 0.25.
    Move(Centre + Vector2{250, 0});
    EXPECT_TRUE(Near(Direction(), 1, 0)) << "clamped at full length";
    Move(Centre + Vector2{50, 0});
    EXPECT_TRUE(Near(Direction(), 0.25f, 0)) << "within 300 px the reference point stays at the press";

    // 500 px lie 200 px beyond the reach of 300, so the reference point moves to 200. From there a
    // finger at 100 is 100 px to the left: -100 / 200 = -0.5.
    Move(Centre + Vector2{500, 0});
    EXPECT_TRUE(Near(Direction(), 1, 0));
    Move(Centre + Vector2{100, 0});
    EXPECT_TRUE(Near(Direction(), -0.5f, 0)) << "the reference point was dragged 200 px along";

    Move(Centre + Vector2{200, 0});
    EXPECT_TRUE(Near(Direction(), 0, 0)) << "back on the reference point";

    // Lifting removes the component, so "no finger" differs from a finger resting on the reference
    // point, which gives a direction of zero.
    host->PointerUp(Centre + Vector2{200, 0});
    RunFrames();
    EXPECT_FALSE(input().hasDirectionInput());
}

TEST_F(InputDetectorsTest, EachDragStepBecomesAnEntityInInches) {
    LoadPad("DragInputDetector");
    host->PointerDown(Centre);
    RunFrames();
    // At 400 dpi, 80 px are 0.2 inches. The second move is measured from the first and not from
    // the press, so it has no x part and gives -200 / 400 = -0.5. The press and the lift without
    // movement add no entity.
    Move(Centre + Vector2{80, 0});
    Move(Centre + Vector2{80, -200});
    host->PointerUp(Centre + Vector2{80, -200});
    RunFrames();
    ASSERT_EQ(drags.size(), 2U);
    EXPECT_TRUE(Near(drags[0], 0.2f, 0));
    EXPECT_TRUE(Near(drags[1], 0, -0.5f));
}

TEST_F(InputDetectorsTest, AQuickFlickIsASwipeOfItsSpeedAndASlowOneIsNone) {
    LoadUi("[]", R"({"name": "Swiper", "components": {"SwipeDetector": {}}})");
    host->PointerDown(Centre);
    RunFrames();
    // The time is taken from the engine's clock, so the expected speed does not rest on a certain
    // frame length. If the move took 0.05 s, 130 px would make 2600 px per second.
    const float pressed = Engine::Time::time();
    Move(Centre + Vector2{60, 0});
    EXPECT_TRUE(swipes.empty()) << "60 px is short of a swipe";
    Move(Centre + Vector2{130, 0});
    const float seconds = Engine::Time::time() - pressed;
    ASSERT_EQ(swipes.size(), 1U);
    EXPECT_NEAR(swipes[0].x, 130 / seconds, 1);
    EXPECT_FLOAT_EQ(swipes[0].y, 0);
    Move(Centre + Vector2{400, 0});
    EXPECT_EQ(swipes.size(), 1U) << "one swipe per press";
    host->PointerUp(Centre + Vector2{400, 0});
    RunFrames();

    host->PointerDown(Centre);
    RunFrames();
    // The hold alone exceeds the 0.3 s allowed. The 300 px that follow are far enough for a swipe,
    // so only the time can rule it out.
    RunFor(0.4);
    Move(Centre + Vector2{0, 300});
    EXPECT_EQ(swipes.size(), 1U) << "too slow";
}

TEST_F(InputDetectorsTest, AContinuousSwipeMeasuresTheLastStretchOfAHeldPress) {
    std::vector<bool> states;
    // The callback writes to `states`; the owner is declared after it and is therefore destroyed
    // first.
    Engine::Lifetime owner;
    Kelmaro::SwipeDetectorContinuous::onInputStateChanged().Add(&owner,
                                                                [&](bool touching) { states.push_back(touching); });
    LoadUi("[]", R"({"name": "Swiper", "components": {"SwipeDetectorContinuous": {}}})");
    host->PointerDown(Centre);
    RunFrames();
    // The press is already older than 0.3 s when the move comes, yet a swipe follows: time is
    // measured over the last stretch and not from the press, unlike in the test above.
    RunFor(0.5);
    EXPECT_TRUE(swipes.empty()) << "holding still is no swipe";
    Move(Centre + Vector2{0, -360});
    ASSERT_EQ(swipes.size(), 1U);
    EXPECT_TRUE(Near(swipes[0], 0, -0.5f)) << "(360 - 120) / (600 - 120) of full strength";
    host->PointerUp(Centre + Vector2{0, -360});
    RunFrames();
    EXPECT_THAT(states, ElementsAre(true, false));

    host->PointerDown(Centre);
    RunFrames();
    // (1000 - 120) / (600 - 120) would be about 1.83 without the cap.
    Move(Centre + Vector2{1000, 0});
    host->PointerUp(Centre + Vector2{1000, 0});
    RunFrames();
    ASSERT_EQ(swipes.size(), 2U);
    EXPECT_TRUE(Near(swipes[1], 1, 0)) << "capped at full strength";
}

TEST_F(InputDetectorsTest, TheJoystickIsShownOnlyWhenConfiguredAndItsDirectionIsCopiedEachFrame) {
    LoadUi(R"([{"name": "Stick", "components": {"RectTransform": {}, "CanvasGroup": {}, "JoystickInputDetector": {}},
                "children": [{"name": "Control", "components": {"RectTransform": {"size": [400, 400]}, "Image": {},
                              "Joystick": {"deadZone": 0}}}]}])");
    const auto group = Find<Engine::CanvasGroup>("Ui/Stick");
    ASSERT_TRUE(input().hasJoystickInput());
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the shipped settings leave it hidden";

    // Changed while the game runs, the setting shows up in the next frames without a reload.
    config->joystickInput = true;
    RunFrames();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    host->PointerDown(Centre);
    RunFrames();
    Move(Centre + Vector2{100, 0});
    // The detector copies the stick's direction once a frame, so further frames run before the
    // copy is compared with it.
    const Vector2 direction = Find<Engine::Joystick>("Ui/Stick/Control")->direction();
    EXPECT_GT(direction.x, 0);
    RunFrames();
    EXPECT_TRUE(Near(input().joystickInput().value, direction.x, direction.y));
    config->joystickInput = false;
}

} // namespace
