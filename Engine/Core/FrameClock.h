#pragma once

namespace Engine {

/// The state behind the Time functions, moved by the frame loop. It counts in doubles, so long play does not drift.
struct FrameClock {
    void BeginFrame(double elapsed, double maximumDelta);
    /// Moves to the next fixed step, if game time has reached it.
    bool TakeFixedStep();

    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double fixedTime = 0;
    double fixedDeltaTime = 1.0 / 60;
    double realTimeAtStart = 0;
    /// Game time when the latest scene was loaded on its own, replacing the others.
    double levelLoadTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

/// Sums of frame times miss a round figure by a hair; moments this close count as the same.
inline constexpr double TimeTolerance = 1e-6;

} // namespace Engine
