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

Played Play(uint64_t seed, int frames) {
    Engine::HeadlessHost host("unused", seed);
    Playtest::Hand hand(host);
    Playtest::Monkey monkey(seed, host.screen());
    Played played;
    for (int frame = 0; frame < frames; ++frame) {
        monkey.Act(hand);
        played.frameSeconds.push_back(monkey.NextFrameSeconds());
        hand.BeforeFrame();
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            played.events.push_back(fmt::format("{} {} {} {} {}", frame, static_cast<int>(event->kind),
                                                event->position.x, event->position.y, static_cast<int>(event->key)));
        }
    }
    return played;
}

TEST(MonkeyTest, PlaysTheSameForTheSameSeedAndOtherwiseForAnother) {
    const Played first = Play(7, 3000);
    const Played again = Play(7, 3000);
    const Played other = Play(8, 3000);
    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.frameSeconds, again.frameSeconds);
    EXPECT_NE(first.events, other.events);
}

TEST(MonkeyTest, UsesEveryGestureOnTheScreenAndKeepsPressesPaired) {
    Engine::HeadlessHost host("unused", 3);
    Playtest::Hand hand(host);
    Playtest::Monkey monkey(3, host.screen());
    std::map<HostEvent::Kind, int> counts;
    bool down = false;
    double longest = 0;
    double shortest = 1;
    for (int frame = 0; frame < 20000; ++frame) {
        monkey.Act(hand);
        const double seconds = monkey.NextFrameSeconds();
        longest = std::max(longest, seconds);
        shortest = std::min(shortest, seconds);
        hand.BeforeFrame();
        while (const std::optional<HostEvent> event = host.PollEvent()) {
            ++counts[event->kind];
            if (event->kind == HostEvent::Kind::PointerDown || event->kind == HostEvent::Kind::PointerUp) {
                ASSERT_NE(down, event->kind == HostEvent::Kind::PointerDown) << "frame " << frame;
                down = !down;
            }
            if (event->kind == HostEvent::Kind::PointerMove) {
                ASSERT_TRUE(down) << "a finger only moves while it is down";
            }
            if (event->kind != HostEvent::Kind::KeyDown && event->kind != HostEvent::Kind::KeyUp) {
                EXPECT_THAT(event->position.x, testing::AllOf(testing::Ge(0), testing::Lt(host.screen().width)));
                EXPECT_THAT(event->position.y, testing::AllOf(testing::Ge(0), testing::Lt(host.screen().height)));
            }
        }
    }
    EXPECT_GT(counts[HostEvent::Kind::PointerDown], 100);
    EXPECT_GT(counts[HostEvent::Kind::PointerMove], counts[HostEvent::Kind::PointerDown]) << "drags move";
    EXPECT_GT(counts[HostEvent::Kind::KeyDown], 10);
    EXPECT_EQ(counts[HostEvent::Kind::KeyDown], counts[HostEvent::Kind::KeyUp]);
    EXPECT_GT(longest, 0.25) << "hitches longer than the game lets one frame move";
    EXPECT_LT(shortest, 1.0 / 60);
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
