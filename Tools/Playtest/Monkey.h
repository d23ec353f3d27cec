#pragma once

#include "Engine/Host/Host.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace Playtest {

class Hand;

/// Plays at random, but the same for the same seed: taps, drags, back presses, pauses, focus losses, and frames of
/// uneven length. Whenever the game moves on it double taps, and sends the game away or takes its focus, as an
/// impatient person does while a screen changes.
class Monkey {
public:
    /// The centres of the buttons that a person could press now, asked for only when the monkey aims at one.
    using ButtonFinder = std::function<std::vector<Engine::Vector2>()>;

    /// The shortest and the longest frame it plays.
    static constexpr double ShortestFrameSeconds = 0.001;
    static constexpr double LongestFrameSeconds = 0.5;
    /// Frames within which the double tap follows the change it answers: long enough to meet a screen fading in.
    static constexpr int MostFramesToDoubleTap = 45;

    Monkey(uint64_t seed, Engine::ScreenInfo screen);

    /// Queues what comes next. `progress` is any mark of where the game stands that changes whenever it moves on.
    void Act(Hand& hand, uint64_t progress, const ButtonFinder& buttons);
    /// How long the coming frame lasts: mostly even, sometimes very short, long, or a hitch.
    double NextFrameSeconds();

private:
    Engine::Vector2 AnyPoint();
    int Between(int lowest, int highest);
    void OnTransition(Hand& hand);
    void SendAway(Hand& hand);

    std::mt19937_64 _random;
    Engine::ScreenInfo _screen;
    std::optional<uint64_t> _progress;
    /// Frames until the double tap that answers the last change; empty when none is due.
    std::optional<int> _doubleTapIn;
};

} // namespace Playtest
