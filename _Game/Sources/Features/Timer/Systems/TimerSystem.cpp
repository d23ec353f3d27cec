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
            if (callback) {
                callback();
            }
            if (entity.isEnabled()) {
                entity.Destroy();
            }
        }
    }
}

} // namespace Kelmaro
