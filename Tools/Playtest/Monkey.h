#pragma once

#include "Engine/Host/Host.h"

#include <random>

namespace Playtest {

class Hand;

/// Plays at random, but the same for the same seed: taps, drags, back presses, pauses, and frames of uneven length.
class Monkey {
public:
    Monkey(uint64_t seed, Engine::ScreenInfo screen);

    /// Queues the next gesture once the hand has played out the last one.
    void Act(Hand& hand);
    /// How long the coming frame lasts: mostly even, sometimes short, long, or a hitch.
    double NextFrameSeconds();

private:
    Engine::Vector2 AnyPoint();
    int Between(int lowest, int highest);

    std::mt19937_64 _random;
    Engine::ScreenInfo _screen;
};

} // namespace Playtest
