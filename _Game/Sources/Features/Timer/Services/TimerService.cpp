/*
 * Turns a delay into an absolute due time on the chosen clock and stores it, with the clock and
 * the callback, on a new Game entity. The shorter starters all go through the three-argument
 * SetTimer. No callback runs here; TimerSystem fires the stored ones.
 */
#include "_Game/Sources/Features/Timer/Services/TimerService.h"

#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

namespace Kelmaro {

TimerService::TimerService(Contexts& contexts, FrameTimer& frameTimer) : _contexts(contexts), _frameTimer(frameTimer) {}

GameEntity TimerService::SetTimer(float delay, TimeMode timeMode, std::function<void()> callback) {
    float now = _frameTimer.SimulationTime;
    if (timeMode == TimeMode::Scaled) {
        now = _frameTimer.ScaledTime;
    } else if (timeMode == TimeMode::Unscaled) {
        now = _frameTimer.UnscaledTime;
    }
    const GameEntity timer = _contexts.game().CreateEntity();
    // The due time is fixed now: a delay of 2 set at clock 10 gives 12 and fires at the first
    // check that reads more than 12, so a delay of 0 still waits for the clock to move on.
    timer.AddTimer(now + delay, timeMode, std::move(callback));
    return timer;
}

GameEntity TimerService::SetTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Scaled, std::move(callback));
}

GameEntity TimerService::SetUnscaledTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Unscaled, std::move(callback));
}

GameEntity TimerService::SetSimulationTimer(float delay, std::function<void()> callback) {
    return SetTimer(delay, TimeMode::Simulation, std::move(callback));
}

float TimerService::Time() const {
    return _frameTimer.ScaledTime;
}

float TimerService::UnscaledTime() const {
    return _frameTimer.UnscaledTime;
}

float TimerService::SimulationTime() const {
    return _frameTimer.SimulationTime;
}

} // namespace Kelmaro
