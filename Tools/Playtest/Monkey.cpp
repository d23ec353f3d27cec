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

void Monkey::SendAway(Hand& hand) {
    if (Between(0, 1) == 0) {
        hand.Pause(Between(1, 90));
    } else {
        hand.LoseFocus(Between(1, 90));
    }
}

void Monkey::OnTransition(Hand& hand) {
    // Whatever the finger was doing stops; the screen that comes is met at once.
    hand.Interrupt();
    const bool awayFirst = Between(0, 1) == 0;
    if (awayFirst) {
        SendAway(hand);
    }
    _doubleTapIn = Between(0, MostFramesToDoubleTap);
    if (!awayFirst) {
        // Sent away once the double tap has landed, or while it is still due.
        hand.Wait(Between(1, MostFramesToDoubleTap + 4));
        SendAway(hand);
    }
}

void Monkey::Act(Hand& hand, uint64_t progress, const ButtonFinder& buttons) {
    if (_progress && *_progress != progress) {
        OnTransition(hand);
    }
    _progress = progress;
    if (_doubleTapIn) {
        // No new gesture starts while the answer is due, so that it lands on time.
        if ((*_doubleTapIn)-- > 0) {
            return;
        }
        _doubleTapIn.reset();
        const std::vector<Engine::Vector2> targets = buttons ? buttons() : std::vector<Engine::Vector2>{};
        const Engine::Vector2 at = targets.empty()
                                       ? AnyPoint()
                                       : targets[static_cast<size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
        hand.DoubleTap(at, Between(0, 3));
        return;
    }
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
    } else if (roll < 67) {
        SendAway(hand);
    } else if (roll < 90) {
        hand.Wait(Between(1, 12));
    } else {
        // A person who stops to look.
        hand.Wait(Between(30, 240));
    }
}

double Monkey::NextFrameSeconds() {
    const int roll = Between(0, 99);
    if (roll < 60) {
        return 1.0 / 60;
    }
    if (roll < 75) {
        // A fast screen, down to a frame of a millisecond.
        return Between(1, 16) / 1000.0;
    }
    if (roll < 95) {
        return Between(17, 66) / 1000.0;
    }
    // A hitch, up to twice as long as the game lets one frame move its time.
    return Between(100, static_cast<int>(LongestFrameSeconds * 1000)) / 1000.0;
}

} // namespace Playtest
