#include "Tools/Playtest/Monkey.h"

#include "Tools/Playtest/Hand.h"

namespace Playtest {

Monkey::Monkey(uint64_t seed, Engine::ScreenInfo screen) : _random(seed), _screen(screen) {}

int Monkey::Between(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(_random);
}

Engine::Vector2 Monkey::AnyPoint() {
    // Whole pixels, as a finger on a real screen reports them.
    return {static_cast<float>(Between(0, _screen.width - 1)), static_cast<float>(Between(0, _screen.height - 1))};
}

void Monkey::Act(Hand& hand) {
    if (!hand.isIdle()) {
        return;
    }
    const int roll = Between(0, 99);
    if (roll < 35) {
        hand.Tap(AnyPoint());
    } else if (roll < 60) {
        const Engine::Vector2 from = AnyPoint();
        hand.Drag(from, AnyPoint(), Between(2, 40));
    } else if (roll < 65) {
        hand.PressBack();
    } else if (roll < 90) {
        hand.Wait(Between(1, 12));
    } else {
        // A person who stops to look.
        hand.Wait(Between(30, 240));
    }
}

double Monkey::NextFrameSeconds() {
    const int roll = Between(0, 99);
    if (roll < 70) {
        return 1.0 / 60;
    }
    if (roll < 82) {
        return 1.0 / Between(61, 144);
    }
    if (roll < 96) {
        return 1.0 / Between(15, 59);
    }
    // A hitch, longer than the game lets one frame move its time.
    return Between(100, 600) / 1000.0;
}

} // namespace Playtest
