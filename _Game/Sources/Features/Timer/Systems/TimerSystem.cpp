#include "_Game/Sources/Features/Timer/Systems/TimerSystem.h"

#include "_Game/Sources/Core/FrameTimer.h"
#include "_Game/Sources/Features/Timer/Components/TimerComponent.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

#include <optional>

namespace Kelmaro {

using Game::Sources::Features::Timer::Components::TimeMode;

namespace {

std::optional<float> ClockOf(TimeMode mode, const FrameTimer& timer) {
    switch (mode) {
    case TimeMode::Scaled:
        return timer.ScaledTime;
    case TimeMode::Unscaled:
        return timer.UnscaledTime;
    case TimeMode::Simulation:
        return timer.SimulationTime;
    }
    return std::nullopt;
}

void End(const GameEntity& timer) {
    if (timer.isEnabled()) {
        timer.Destroy();
    }
}

} // namespace

TimerSystem::TimerSystem(Contexts& contexts) : _group(contexts.game().GetGroup(GameMatcher::Timer())) {}

void TimerSystem::Execute() {
    // A copy, so that callbacks may start or cancel timers; those they start wait for the next run.
    _group.GetEntities(_buffer);
    for (const GameEntity& entity : _buffer) {
        if (!entity.hasTimer()) {
            continue;
        }
        const auto& timer = entity.timer();
        const std::optional<float> now = ClockOf(timer.timeMode, *_frameTimer);
        if (now && *now > timer.dueTime) {
            // The callback may destroy its own entity; it must not outlive the call it is running in.
            const std::function<void()> callback = timer.callback;
            // A timer fires once even when its callback throws; left in place, it would throw again every step
            // and cut short every fixed-step run after it.
            try {
                if (callback) {
                    callback();
                }
            } catch (...) {
                End(entity);
                throw;
            }
            End(entity);
        }
    }
}

} // namespace Kelmaro
