/*
 * Drives the monkey and the hand against a headless host and checks the events that come out. The
 * monkey is given the current screen's number and a way to list its buttons, and queues gestures
 * on the hand; the hand turns them into host events, one frame's worth at each BeforeFrame; the
 * tests then poll the host until it is empty. The monkey tests look for repeatable play, paired
 * events and the answer to a changed screen, while the hand tests spell out the exact events of
 * single gestures.
 */
#include "Tools/Playtest/Monkey.h"
#include "Tools/Playtest/Hand.h"

#include <gmock/gmock.h>

namespace {

using Engine::HostEvent;

/// What the monkey did over some frames, as the host received it, with the frame lengths it chose.
struct Played {
    std::vector<std::string> events;
    std::vector<double> frameSeconds;
};

/// The game as the tests stand in for it: it moves on every so many frames and shows one button.
constexpr int FramesPerScreen = 400;
const Engine::Vector2 TheButton{540, 300};

std::vector<Engine::Vector2> OneButton() {
    return {TheButton};
}

// Whole-number division keeps the value steady for a stretch: frames 0 to 399 give 0 and frame 400
// gives 1, which the monkey sees as a change of screen.
uint64_t ScreenAt(int frame) {
    return static_cast<uint64_t>(frame / FramesPerScreen);
}

// Plays with one seed for both host and monkey, and in the order a frame needs: the monkey acts,
// the frame length is drawn, the hand sends its events, and the host is drained.
Played Play(uint64_t seed, int frames) {
    Engine::HeadlessHost host("unused", seed);
    Playtest::Hand hand(host);
    Playtest::Monkey monkey(seed, host.screen());
    Played played;
    for (int frame = 0; frame < frames; ++frame) {
        monkey.Act(hand, ScreenAt(frame), OneButton);
        played.frameSeconds.push_back(monkey.NextFrameSeconds());
        hand.BeforeFrame();
        // Emptying the queue within the frame lets the text below name the frame in which an event
        // was sent; a leftover would be put down to a later one.
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            played.events.push_back(fmt::format("{} {} {} {} {}", frame, static_cast<int>(event->kind),
                                                event->position.x, event->position.y, static_cast<int>(event->key)));
        }
    }
    return played;
}

// Frame lengths are compared as well as events, because they are also the monkey's choice and
// would change how a game plays out.
TEST(MonkeyTest, PlaysTheSameForTheSameSeedAndOtherwiseForAnother) {
    const Played first = Play(7, 3000);
    const Played again = Play(7, 3000);
    const Played other = Play(8, 3000);
    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.frameSeconds, again.frameSeconds);
    EXPECT_NE(first.events, other.events);
}

TEST(MonkeyTest, UsesEveryGestureOnTheScreenAndKeepsPressesPausesAndFocusPaired) {
    Engine::HeadlessHost host("unused", 3);
    Playtest::Hand hand(host);
    Playtest::Monkey monkey(3, host.screen());
    std::map<HostEvent::Kind, int> counts;
    // These three flags hold what is open at the moment. An event must differ from its flag: a
    // second PointerDown while down is true compares true with true and fails, and so does a
    // PointerUp while it is false.
    bool down = false;
    bool paused = false;
    bool unfocused = false;
    // Both start outside the range expected at the end, 0 below it and 1 above it, so the first
    // frame replaces them.
    double longest = 0;
    double shortest = 1;
    for (int frame = 0; frame < 20000; ++frame) {
        monkey.Act(hand, ScreenAt(frame), OneButton);
        const double seconds = monkey.NextFrameSeconds();
        longest = std::max(longest, seconds);
        shortest = std::min(shortest, seconds);
        hand.BeforeFrame();
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            ++counts[event->kind];
            using enum HostEvent::Kind;
            if (event->kind == PointerDown || event->kind == PointerUp) {
                ASSERT_NE(down, event->kind == PointerDown) << "frame " << frame;
                down = !down;
            }
            if (event->kind == Paused || event->kind == Resumed) {
                ASSERT_NE(paused, event->kind == Paused) << "frame " << frame;
                paused = !paused;
            }
            if (event->kind == FocusLost || event->kind == FocusGained) {
                ASSERT_NE(unfocused, event->kind == FocusLost) << "frame " << frame;
                unfocused = !unfocused;
            }
            if (event->kind == HostEvent::Kind::PointerMove) {
                ASSERT_TRUE(down) << "a finger only moves while it is down";
            }
            if (event->kind == PointerDown || event->kind == PointerMove || event->kind == PointerUp) {
                // The upper bound is exclusive: on a screen 1080 wide, x may be 1079.5 but not
                // 1080.
                EXPECT_THAT(event->position.x, testing::AllOf(testing::Ge(0), testing::Lt(host.screen().width)));
                EXPECT_THAT(event->position.y, testing::AllOf(testing::Ge(0), testing::Lt(host.screen().height)));
            }
        }
    }
    EXPECT_GT(counts[HostEvent::Kind::PointerDown], 100);
    EXPECT_GT(counts[HostEvent::Kind::PointerMove], counts[HostEvent::Kind::PointerDown]) << "drags move";
    EXPECT_GT(counts[HostEvent::Kind::KeyDown], 10);
    // Equal totals after the last frame mean that no key is left held; their order is not checked.
    EXPECT_EQ(counts[HostEvent::Kind::KeyDown], counts[HostEvent::Kind::KeyUp]);
    EXPECT_GT(counts[HostEvent::Kind::Paused], 20);
    EXPECT_GT(counts[HostEvent::Kind::FocusLost], 20);
    EXPECT_THAT(longest, testing::AllOf(testing::Gt(0.45), testing::Le(0.5)))
        << "hitches longer than the game lets one frame move";
    EXPECT_THAT(shortest, testing::AllOf(testing::Lt(0.002), testing::Ge(0.001)));
}

TEST(MonkeyTest, DoubleTapsAButtonAndSendsTheGameAwayAtEveryChange) {
    Engine::HeadlessHost host("unused", 11);
    Playtest::Hand hand(host);
    Playtest::Monkey monkey(11, host.screen());
    constexpr int Screens = 40;
    std::vector<int> presses(Screens);
    std::vector<int> aways(Screens);
    for (int frame = 0; frame < Screens * FramesPerScreen; ++frame) {
        monkey.Act(hand, ScreenAt(frame), OneButton);
        hand.BeforeFrame();
        const size_t screen = static_cast<size_t>(ScreenAt(frame));
        // Counts from the change itself: frame 800 is the first of screen 2 and gives 0.
        const int sinceChange = frame % FramesPerScreen;
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            // Within the answer's reach, a random tap on that very pixel is too unlikely to count.
            const bool answering = sinceChange <= Playtest::Monkey::MostFramesToDoubleTap + 4;
            if (answering && event->kind == HostEvent::Kind::PointerDown && event->position == TheButton) {
                ++presses[screen];
            }
            // Going away gets a longer window than the double tap. Pauses and focus losses made at
            // random within it count too, which is why the check below asks for at least one and
            // not for exactly one.
            if (sinceChange < 2 * Playtest::Monkey::MostFramesToDoubleTap &&
                (event->kind == HostEvent::Kind::Paused || event->kind == HostEvent::Kind::FocusLost)) {
                ++aways[screen];
            }
        }
    }
    // Starts at 1 because screen 0 is there from the beginning, with no change before it to
    // answer.
    for (size_t screen = 1; screen < Screens; ++screen) {
        EXPECT_EQ(presses[screen], 2) << "screen " << screen;
        EXPECT_GE(aways[screen], 1) << "screen " << screen;
    }
}

/// What the host received, frame by frame, while the hand played out everything queued.
std::vector<std::vector<HostEvent::Kind>> PlayOut(Engine::HeadlessHost& host, Playtest::Hand& hand) {
    std::vector<std::vector<HostEvent::Kind>> frames;
    while (!hand.isIdle()) {
        hand.BeforeFrame();
        // Added before polling, so a frame without events still shows, as an empty list.
        frames.emplace_back();
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            frames.back().push_back(event->kind);
        }
    }
    return frames;
}

TEST(HandTest, DoubleTapsOnceTheFingerIsFreeAndAnInterruptionLeavesNothingOpen) {
    using enum HostEvent::Kind;
    using Frames = std::vector<std::vector<HostEvent::Kind>>;
    {
        Engine::HeadlessHost host("unused");
        Playtest::Hand hand(host);
        // The second argument is the number of frames between the two presses. With 0, both taps
        // fit into a single frame.
        hand.DoubleTap({1, 1}, 0);
        EXPECT_EQ(PlayOut(host, hand), (Frames{{PointerDown, PointerUp, PointerDown, PointerUp}}));
    }
    {
        Engine::HeadlessHost host("unused");
        Playtest::Hand hand(host);
        // With 1, the second press comes one frame after the first, in the same frame as the first
        // release.
        hand.DoubleTap({1, 1}, 1);
        EXPECT_EQ(PlayOut(host, hand), (Frames{{PointerDown}, {PointerUp, PointerDown}, {PointerUp}}));
    }
    {
        // A pause that is under way does not hold the double tap back; a press still queued does.
        Engine::HeadlessHost host("unused");
        Playtest::Hand hand(host);
        hand.Tap({1, 1});
        hand.Pause(4);
        // The tap takes frames 1 and 2. The pause then opens in frame 3 together with the first
        // press, the second press follows two frames later in frame 5, and the pause ends in frame
        // 7, four frames after it began.
        hand.DoubleTap({1, 1}, 2);
        EXPECT_EQ(PlayOut(host, hand), (Frames{{PointerDown},
                                               {PointerUp},
                                               {Paused, PointerDown},
                                               {PointerUp},
                                               {PointerDown},
                                               {PointerUp},
                                               {Resumed}}));
    }
    {
        Engine::HeadlessHost host("unused");
        Playtest::Hand hand(host);
        // Each is cut short after its first frame has gone out.
        const auto interrupted = [&] {
            hand.BeforeFrame();
            // Throws away the opening event, such as Paused, so that the result holds only what
            // the interruption sends to close it.
            while (host.PollEvent()) {
            }
            hand.Interrupt();
            return PlayOut(host, hand);
        };
        // The same hand is used for all the gestures here, so an interruption must also leave it
        // ready for the next one.
        hand.Pause(10);
        EXPECT_EQ(interrupted(), (Frames{{Resumed}}));
        hand.LoseFocus(10);
        EXPECT_EQ(interrupted(), (Frames{{FocusGained}}));
        // Only the release comes out: the moves still to be made are dropped.
        hand.Drag({1, 1}, {9, 9}, 6);
        EXPECT_EQ(interrupted(), (Frames{{PointerUp}}));
        hand.Tap({1, 1});
        // A tap needs two frames, one to press and one to release, so it is over before the
        // interruption.
        hand.BeforeFrame();
        hand.BeforeFrame();
        hand.Interrupt();
        EXPECT_TRUE(hand.isIdle()) << "a finished tap leaves nothing to undo";
    }
}

TEST(HandTest, ADragEndsWhereItWasAimedAndGesturesFollowEachOther) {
    Engine::HeadlessHost host("unused");
    Playtest::Hand hand(host);
    hand.Drag({100, 200}, {300, 600}, 4);
    hand.Tap({5, 6});
    std::vector<std::pair<HostEvent::Kind, Engine::Vector2>> seen;
    int frames = 0;
    while (!hand.isIdle()) {
        hand.BeforeFrame();
        ++frames;
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            seen.emplace_back(event->kind, event->position);
        }
    }
    using enum HostEvent::Kind;
    EXPECT_EQ(frames, 8) << "down, four moves, up, then the tap's two frames";
    // Four moves split the way evenly: 200 across and 400 down make steps of 50 and 100. The last
    // move already reaches the target, and the release repeats that position.
    EXPECT_THAT(seen, testing::ElementsAre(testing::Pair(PointerDown, Engine::Vector2(100, 200)),
                                           testing::Pair(PointerMove, Engine::Vector2(150, 300)),
                                           testing::Pair(PointerMove, Engine::Vector2(200, 400)),
                                           testing::Pair(PointerMove, Engine::Vector2(250, 500)),
                                           testing::Pair(PointerMove, Engine::Vector2(300, 600)),
                                           testing::Pair(PointerUp, Engine::Vector2(300, 600)),
                                           testing::Pair(PointerDown, Engine::Vector2(5, 6)),
                                           testing::Pair(PointerUp, Engine::Vector2(5, 6))));
}

} // namespace
