/*
 * Runs tweens for a known number of frames and compares what they leave on transforms, colours and
 * renderers with values worked out by hand. The easing curves are checked on their own as
 * functions of time, while the other tests share a fixture that loads a scene with one box and
 * advances 0.125 seconds a frame. A test starts a tween, runs frames, then reads both the target
 * and the tween's handle, so an expected value follows from frames times 0.125. A handle turns
 * false once its tween is gone, which tells a finished tween from one that is kept for replay.
 */
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Tweens/Appearance.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Tweens/Tweens.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Something with a colour, standing in for the pictures and texts that tweens fade.
class Tinted final : public Behaviour {
public:
    // The key is the one scene content uses to set the colour, as in "Tinted": {"color":
    // "#ffffff"}.
    void Describe(Fields& fields) override { fields.Add("color", color); }
    Color color;
};

// One point on a curve. The time may lie outside 0 to 1, and the expected value is then that of
// the nearer end.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

// The tolerance covers the rounding of float sines, roots and powers.
TEST_P(EaseTest, MatchesItsClosedForm) {
    EXPECT_NEAR(Eased(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// Half of it is the sine and cosine of 45 degrees, which the sine curves reach at half time:
// InSine gives 1 - 0.7071 = 0.2929.
const float Root2 = std::sqrt(2.0f);

// InOut curves are sampled within one half: InOutQuad at 0.25 gives 2 * 0.0625 = 0.125, and at
// 0.75 it gives 1 - 0.125 = 0.875. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. OutBounce at 0.2 is
// still on its first arc, and InBounce at 0.8 is its mirror image, 1 minus the same value. The
// last four cases pin the ends: OutElastic meets 0 and 1, and times of -1 and 2 are clamped, even
// for the Back curves, which overshoot in between.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 1 - Root2 / 2},
                    EaseCase{Ease::OutSine, 0.5f, Root2 / 2}, EaseCase{Ease::InOutSine, 0.25f, (1 - Root2 / 2) / 2},
                    EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                    EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                    EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                    EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                    EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
                    EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InExpo, 0.5f, 1.0f / 32},
                    EaseCase{Ease::OutExpo, 0.5f, 1 - 1.0f / 32}, EaseCase{Ease::InCirc, 0.6f, 0.2f},
                    EaseCase{Ease::OutCirc, 0.4f, 0.8f}, EaseCase{Ease::InBack, 0.5f, 2.70158f / 8 - 1.70158f / 4},
                    EaseCase{Ease::OutBack, 0.5f, 1 - 2.70158f / 8 + 1.70158f / 4},
                    EaseCase{Ease::OutElastic, 0.1f, 0.5f * std::sin(0.25f * 2 * 3.14159265f / 3) + 1},
                    EaseCase{Ease::InElastic, 0.9f, -0.5f * std::sin(-1.75f * 2 * 3.14159265f / 3)},
                    EaseCase{Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
                    EaseCase{Ease::InBounce, 0.8f, 1 - 7.5625f * 0.04f}, EaseCase{Ease::OutElastic, 0, 0},
                    EaseCase{Ease::OutElastic, 1, 1}, EaseCase{Ease::InBack, -1, 0}, EaseCase{Ease::OutBack, 2, 1}));

class TweenTest : public EngineTest {
protected:
    // Registered so that the scenes below can name the component in their content.
    void RegisterTypes(TypeRegistry& types) override { types.Add<Tinted>(); }

    void SetUp() override {
        // The base set-up comes first, since the lines after it use the host and load a scene.
        EngineTest::SetUp();
        // A frame length that floats add up exactly, so that ends fall on frames.
        host->frameSeconds = 0.125;
        // Teaches the tweens how to read and write this component's colour; Fade and Tint know a
        // component's colour through such a pair.
        Appearance::AddColored<Tinted>([](Tinted& tinted) { return tinted.color; },
                                       [](Tinted& tinted, Color color) { tinted.color = color; });
        LoadScene(R"([{"name": "Box", "components": {"Tinted": {}}, "children": [{"name": "Lid"}]}])");
        box = Find("Box")->transform();
    }

    // The box from the scene above. It starts at the origin and has one child, Lid.
    Ref<Transform> box;
};

// An overshooting ease must still land on the end value itself, so the ends are compared with
// EXPECT_EQ and not with a tolerance. The fade takes 0.25 seconds, which is 2 frames; the other
// two take 4.
TEST_F(TweenTest, MoveFadeAndScaleEndExactlyAndCallBackOnce) {
    int moved = 0;
    int faded = 0;
    int scaled = 0;
    const Ref<Tinted> tinted = box->GetComponent<Tinted>();
    Tweens::Move(box, {3, -1, 0}, 0.5f).OnComplete([&] { ++moved; });
    Tweens::Fade(tinted, 0.25f, 0.25f).SetEase(Ease::InOutBack).OnComplete([&] { ++faded; });
    Tweens::Scale(box, 2, 0.5f).SetEase(Ease::OutElastic).OnComplete([&] { ++scaled; });

    RunFrames(2);
    EXPECT_EQ(tinted->color, Color::White().WithAlpha(0.25f));
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(moved, 0);
    EXPECT_NE(box->position(), Vector3(3, -1, 0));

    // Far more frames than the 2 that are left, so a callback that fired again after the end would
    // show in the counts.
    RunFrames(10);
    EXPECT_EQ(box->position(), Vector3(3, -1, 0));
    EXPECT_EQ(box->localScale(), Vector3(2));
    EXPECT_EQ(std::tuple(moved, faded, scaled), std::tuple(1, 1, 1));
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, TheWorldsRenderersFadeTintAndSwapPicturesLikeTheInterfacesGraphics) {
    LoadScene(R"([{"name": "Sprite", "components": {"SpriteRenderer": {}}},
                  {"name": "Label", "components": {"TextRenderer": {}}}])",
              "Renderers");
    const Ref<SpriteRenderer> sprite = Find<SpriteRenderer>("Sprite");
    const Ref<TextRenderer> label = Find<TextRenderer>("Label");
    // Both lookups go from the object to the same component, since a sprite has a colour as well
    // as a picture.
    EXPECT_EQ(Appearance::FindColored(*sprite->gameObject()), Ref<Component>(sprite));
    EXPECT_EQ(Appearance::FindPictured(*sprite->gameObject()), Ref<Component>(sprite));
    Tweens::Fade(sprite, 0, 0.25f);
    Tweens::Tint(label, Color(1, 0, 0, 1), 0.25f);
    RunFrames(3);
    EXPECT_EQ(sprite->color.a, 0);
    EXPECT_EQ(label->color, Color(1, 0, 0, 1));
}

// The line runs as follows: the move from 0 to 0.25, the pause to 0.5, the scale from 0.5 to 1.
// Join starts the rotation together with the scale, and its delay moves it to 0.75, so it also
// ends at 1.
TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacksInOrder) {
    std::vector<std::string> calls;
    const float start = Time::time();
    // Each note records the time since the sequence was made, which makes both the order and the
    // frame of a call visible in one string.
    const auto note = [&](std::string what) {
        return [&calls, what, start] { calls.push_back(fmt::format("{} at {}", what, Time::time() - start)); };
    };
    Tweens::NewSequence(box)
        .AppendCallback(note("start"))
        .Append(Tweens::LocalMove(box, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete(note("moved")))
        .AppendInterval(0.25f)
        .AppendCallback(note("after the pause"))
        .Append(Tweens::Scale(box, 3, 0.5f).OnComplete(note("scaled")))
        .Join(Tweens::Rotate(box, 90, 0.25f).SetDelay(0.25f))
        .InsertCallback(0.125f, note("inserted"))
        .OnComplete(note("done"));

    // One frame is half of the 0.25 second move, hence 0.5 of the way to 1.
    RunFrames(1);
    EXPECT_FLOAT_EQ(box->localPosition().x, 0.5f);
    RunFrames(9);
    // The first callback sits at 0 on the line but is reported at 0.125, because the sequence
    // first advances in the next frame. There it shares the frame with the inserted one and goes
    // first, being earlier on the line. At 1 the inner tween's callback comes before that of the
    // sequence.
    EXPECT_THAT(calls, ElementsAre("start at 0.125", "inserted at 0.125", "moved at 0.25", "after the pause at 0.5",
                                   "scaled at 1", "done at 1"));
    EXPECT_EQ(box->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(box->localScale(), Vector3(3));
    EXPECT_NEAR(AngleZ(box->localRotation()), 90, 1e-3f);
}

// At scale 0.5, one second of game time takes two real ones, so the call switched to game time
// comes at 2. At scale 0 it does not come at all and its variable keeps the -1.
TEST_F(TweenTest, DelayedCallsRunOnRealTimeAndTweensOnGameTimeUnlessTold) {
    for (const float scale : {0.5f, 0.0f}) {
        Time::timeScale(scale);
        float real = -1;
        float scaled = -1;
        const float start = Time::unscaledTime();
        Tweens::DelayedCall(box, 1, [&] { real = Time::unscaledTime() - start; });
        Tweens::DelayedCall(box, 1, [&] { scaled = Time::unscaledTime() - start; }).SetRealTime(false);
        const Tween move = Tweens::LocalMove(box, {8, 0, 0}, 2).SetEase(Ease::Linear);

        RunFor(2);
        EXPECT_EQ(real, 1) << scale;
        EXPECT_EQ(scaled, scale == 0.5f ? 2 : -1) << scale;
        // Two real seconds are 2 * scale seconds of a 2 second move over 8, which is 8 * scale: 4
        // at half speed and 0 when time stands still.
        EXPECT_FLOAT_EQ(box->localPosition().x, scale * 8) << scale;
        // The move is unfinished at both scales, so it has to be ended and the box put back before
        // the next round measures from 0.
        Tweens::Kill(box);
        EXPECT_FALSE(move);
        box->localPosition({});
    }
}

TEST_F(TweenTest, RewindRestartAndBackwardsKeepTheFirstStartValue) {
    box->localPosition({1, 0, 0});
    std::vector<std::string> calls;
    const Tween tween = Tweens::LocalMove(box, {5, 0, 0}, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.25f)
                            .SetAutoKill(false)
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnRewound([&] { calls.push_back("rewound"); });
    // Four frames are 0.5 seconds: 0.25 of delay, then half of the way from 1 to 5, which is 3.
    RunFrames(4);
    EXPECT_FLOAT_EQ(box->localPosition().x, 3);
    tween.Rewind();
    EXPECT_FLOAT_EQ(box->localPosition().x, 1);
    EXPECT_FALSE(tween.IsPlaying());
    // A rewound tween is paused, so further frames leave the value alone.
    RunFrames(2);
    EXPECT_FLOAT_EQ(box->localPosition().x, 1);

    // Moves the box away from the recorded start, to show that a restart does not read the start
    // value anew.
    box->localPosition({-7, 0, 0});
    tween.Restart();
    RunFrames(2);
    EXPECT_FLOAT_EQ(box->localPosition().x, 1) << "the delay is played again, and the start is the first one";
    RunFrames(4);
    EXPECT_FLOAT_EQ(box->localPosition().x, 5);
    EXPECT_TRUE(tween.IsComplete());

    tween.PlayBackwards();
    // One frame back is a quarter of the 0.5 second move, so 5 - 4 / 4 = 4.
    RunFrames(1);
    EXPECT_FLOAT_EQ(box->localPosition().x, 4);
    // Three frames finish the way back and two more run through the delay, after which the tween
    // counts as rewound.
    RunFrames(5);
    EXPECT_FLOAT_EQ(box->localPosition().x, 1);
    EXPECT_FALSE(tween.IsPlaying());
    // The first "rewound" comes from the explicit Rewind, the last from playing backwards to the
    // beginning. The first run was cut short and so has no "complete".
    EXPECT_THAT(calls, ElementsAre("rewound", "complete", "rewound"));
    EXPECT_TRUE(tween) << "it stays to be played again";
}

// A tween played from another value jumps there at once, but has not started: it still takes a delay, waits it out
// where it jumped to, joins a sequence, and replays from the value it jumped to.
TEST_F(TweenTest, TweensPlayedFromAValueStillTakeADelayAndJoinASequence) {
    LoadScene(R"([{"name": "Panel", "position": [4, 0], "components": {
        "Tinted": {"color": "#ffffff"},
        "TweenAnimation": {"kind": "Move", "value": [0, 0, 0], "isFrom": true, "delay": 0.25, "duration": 0.5,
                           "ease": "Linear"},
        "TweenAnimation#fade": {"kind": "Fade", "value": 0, "isFrom": true, "delay": 0.125, "duration": 0.25,
                                "ease": "Linear", "autoPlay": false}}}])",
              "Panel");
    const Ref<Transform> panel = Find("Panel")->transform();
    const Ref<Tinted> tinted = panel->GetComponent<Tinted>();
    const std::vector<Ref<TweenAnimation>> animations = panel->gameObject()->GetComponents<TweenAnimation>();
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0) << "at the value it plays from, at once";
    // The fade has autoPlay off and still shows its starting value, so the jump does not depend on
    // playing.
    EXPECT_EQ(tinted->color.a, 0);
    for (const Ref<TweenAnimation>& animation : animations) {
        animation->Restart();
    }
    // At 0.25 seconds the move's delay has just ended, while the fade is 0.125 past its own, half
    // of its duration.
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0) << "still in its delay";
    EXPECT_FLOAT_EQ(tinted->color.a, 0.5f);
    // The move is now 0.25 into its 0.5 seconds, halfway from 0 to 4; the fade has passed its end
    // and stays at 1.
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 2);
    EXPECT_EQ(tinted->color.a, 1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 4);
    animations[0]->Restart();
    // Three frames are 0.375 seconds: 0.25 of delay and a quarter of the move, so 4 / 4 = 1.
    RunFrames(3);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 1) << "a replay goes from the same value again";

    // The box was loaded with the first scene and is still there, as the Panel scene is added to
    // it. Its scale of 2 makes the jump to 0 visible.
    box->localScale(Vector3{2});
    const Tween grow = Tweens::Scale(box, 2, 0.25f).From(Vector3{0}).SetEase(Ease::Linear).SetDelay(0.125f);
    // The scale is appended at 0.25 and its delay adds 0.125, so it runs from 0.375 to 0.625:
    // still 0 after 3 frames, 1 after 4 and 2 after 5.
    Tweens::NewSequence(box).AppendInterval(0.25f).Append(grow);
    EXPECT_EQ(box->localScale(), Vector3{0});
    RunFrames(3);
    EXPECT_EQ(box->localScale(), Vector3{0}) << "its own delay moves it later on the line";
    RunFrames(1);
    EXPECT_EQ(box->localScale(), Vector3{1});
    RunFrames(1);
    EXPECT_EQ(box->localScale(), Vector3{2});
}

TEST_F(TweenTest, KillByIdStopsOnlyThoseTweensWhereTheyAre) {
    const Tween first = Tweens::LocalMove(box, {4, 0, 0}, 1).SetEase(Ease::Linear).SetId("slide");
    const Tween second = Tweens::Scale(box, 4, 1).SetEase(Ease::Linear).SetId("slide");
    const Tween other = Tweens::Rotate(box, 45, 1).SetId("turn");
    // A quarter of a second into the slide, x is 1, and the kill must leave it there while the
    // turn goes on.
    RunFrames(2);
    Tweens::KillById("slide");
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(other);
    EXPECT_FLOAT_EQ(box->localPosition().x, 1);
    EXPECT_FALSE(first.IsPlaying());
    // Kill and Rewind on a handle whose tween is gone do nothing, but Restart throws, as there is
    // nothing left to play.
    first.Kill();
    first.Rewind();
    EXPECT_THROW(first.Restart(), Error);

    // With true the tween is completed before it goes, so the box jumps to the full 45 degrees.
    Tweens::KillById("turn", true);
    EXPECT_NEAR(AngleZ(box->localRotation()), 45, 1e-3f);
}

// Three ways to lose what a tween depends on: the child goes with its destroyed parent, the
// sequence loses its own box, and the value tween, which has no target, ends when its Lifetime is
// renewed.
TEST_F(TweenTest, TweensOfADestroyedTargetOrOwnerEndQuietly) {
    int calls = 0;
    const Ref<Transform> child = box->GetChild(0);
    const Tween ofChild = Tweens::LocalMove(child, {1, 1, 0}, 1).OnComplete([&] { ++calls; });
    Lifetime run;
    const Tween owned = Tweens::Value(nullptr, 0, 1, 1, [&](float) { ++calls; }).SetOwner(run);
    const Sequence sequence =
        Tweens::NewSequence(box).Append(Tweens::Scale(box, 2, 1)).AppendCallback([&] { ++calls; });
    RunFrames(1);
    // The value tween calls back in each frame it runs, so the count starts again before the
    // targets go.
    calls = 0;

    Destroy(box->gameObject());
    run.Renew();
    // 1.5 seconds, longer than each of the tweens would have lasted, so a completion callback that
    // survived would show.
    RunFrames(12);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ofChild);
    EXPECT_FALSE(owned);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, PunchesAndShakesReturnToTheirStart) {
    box->localPosition({2, 3, 0});
    box->localScale(Vector3{1.5f});
    const Tween punch = Tweens::PunchScale(box, Vector3{0.5f}, 1, {.vibrato = 4, .elasticity = 0.5f});
    const Tween shake = Tweens::ShakePosition(box, {1, 1, 0}, 1, {.vibrato = 10, .randomness = 60});
    RunFrames(3);
    EXPECT_NE(box->localScale(), Vector3{1.5f});
    EXPECT_NE(box->localPosition(), Vector3(2, 3, 0));

    // A new punch of the same property completes the running one first, so that punches never drift.
    const Tween again = Tweens::PunchScale(box, Vector3{0.5f}, 0.5f, {.vibrato = 0});
    // Compared exactly and before another frame runs: starting the second punch has already put
    // the scale back, so it takes 1.5 as its start and not a value from the middle of a swing.
    EXPECT_FALSE(punch);
    EXPECT_EQ(box->localScale(), Vector3{1.5f});
    RunFrames(2);
    EXPECT_GT(box->localScale().x, 1.5f);
    // A killed shake puts its target back at the start, unlike a killed move, which stays where it
    // was.
    shake.Kill();
    EXPECT_EQ(box->localPosition(), Vector3(2, 3, 0));

    Tweens::ShakeRotation(box, 30, 0.5f);
    RunFrames(8);
    EXPECT_EQ(box->localScale(), Vector3{1.5f});
    EXPECT_NEAR(AngleZ(box->localRotation()), 0, 1e-4f);
    EXPECT_FALSE(again);
}

TEST_F(TweenTest, TweenAnimationsFromContentPlayRestartAndCallBack) {
    LoadScene(R"([{"name": "Panel", "position": [0, 2], "components": {
        "Tinted": {"color": "#ffffff"},
        "TweenAnimation": {"kind": "Move", "value": [4, 2, 0], "duration": 0.5, "ease": "Linear", "id": "show",
                           "onComplete": [{"target": ".", "operation": "Rewind"}]},
        "TweenAnimation#fade": {"kind": "Fade", "value": 0, "duration": 0.25, "autoPlay": false, "id": "hide",
                                "isRealTime": true}}}])",
              "Panel");
    const Ref<Transform> panel = Find("Panel")->transform();
    // From here the move starts over: 2 frames bring it halfway to 4, and the next 2 complete it,
    // which sets off the wired Rewind in the same frame.
    Tweens::RestartById("show");
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 2);
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0) << "its wired call rewound it";

    // With game time stopped, the restarted move stays at 0, while the fade runs on real time and
    // ends after its 2 frames.
    Time::timeScale(0);
    Tweens::RestartById("show");
    Tweens::PlayById("hide");
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0);
    EXPECT_EQ(panel->GetComponent<Tinted>()->color.a, 0);

    const std::vector<Ref<TweenAnimation>> animations = panel->gameObject()->GetComponents<TweenAnimation>();
    EXPECT_FALSE(animations[1]->IsPlaying());
    EXPECT_TRUE(animations[1]->IsComplete());
    // The move cannot have finished by itself with time stopped, so it is the deactivation that
    // has to stop it.
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(animations[0]->IsPlaying());
}

} // namespace
