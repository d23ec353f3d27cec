#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Timer/Components/TimeMode.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

#include <functional>

class Contexts;

namespace Kelmaro {

class FrameTimer;

/// Starts callbacks that fire once, at the first fixed step whose clock has passed their due time.
/// A timer is cancelled by destroying the entity that SetTimer returned.
class TimerService final : public Engine::Injectable {
public:
    using TimeMode = Game::Sources::Features::Timer::Components::TimeMode;

    TimerService(Contexts& contexts, FrameTimer& frameTimer);

    GameEntity SetTimer(float delay, TimeMode timeMode, std::function<void()> callback);
    /// On game time, which stops while the time scale is 0.
    GameEntity SetTimer(float delay, std::function<void()> callback);
    GameEntity SetUnscaledTimer(float delay, std::function<void()> callback);
    GameEntity SetSimulationTimer(float delay, std::function<void()> callback);

    float Time() const;
    float UnscaledTime() const;
    float SimulationTime() const;

private:
    Contexts& _contexts;
    FrameTimer& _frameTimer;
};

} // namespace Kelmaro
