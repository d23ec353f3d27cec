#pragma once

namespace Kelmaro {

/// The frame rate that the game asks the engine for.
inline constexpr int GameFrameRate = 60;

/// The clocks that timers and physics read, as they stood when the running pipeline began, in seconds.
class FrameTimer {
public:
    /// Asks the engine for 60 frames a second and reads its fixed step, which it keeps from then on.
    FrameTimer();

    /// Takes the engine's clocks as they are now; inside a fixed step they describe that step.
    void Update();

    float DeltaTime = 0;
    float ScaledTime = 0;
    /// Real time since start-up, which no pause or time scale holds back.
    float SimulationTime = 0;
    float UnscaledTime = 0;
    float FixedStep = 0;
};

} // namespace Kelmaro
