/*
 * Copies the engine's clocks into plain fields, so that all readers between two calls of Update
 * see the same values; the fixed step is read once, on construction.
 */
#include "_Game/Sources/Core/FrameTimer.h"

#include "Engine/Core/Time.h"

namespace Kelmaro {
FrameTimer::FrameTimer() : FixedStep(Engine::Time::fixedDeltaTime()) {
    Engine::Time::targetFrameRate(GameFrameRate);
}

void FrameTimer::Update() {
    DeltaTime = Engine::Time::deltaTime();
    SimulationTime = Engine::Time::realtimeSinceStartup();
    UnscaledTime = Engine::Time::unscaledTime();
    ScaledTime = Engine::Time::time();
}

} // namespace Kelmaro
