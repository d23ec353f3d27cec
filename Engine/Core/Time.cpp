/*
 * Keeps the application's clocks and answers questions about them. BeginFrame moves game and
 * unscaled time on, then TakeFixedStep lets fixed time catch up one step per call until it returns
 * false. That last call also clears inFixedStep, which returns time() and deltaTime() to the
 * frame's values. The clocks are narrowed to float only when read.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/FrameClock.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Host/Application.h"

namespace Engine {

void FrameClock::BeginFrame(double elapsed, double maximumDelta) {
    ++frameCount;
    unscaledDeltaTime = elapsed;
    unscaledTime += elapsed;
    // The cap comes before the scale: 0.5 seconds elapsed with a maximum of 0.1 and a scale of 2
    // gives 0.2.
    deltaTime = std::min(elapsed, maximumDelta) * timeScale;
    time += deltaTime;
}

bool FrameClock::TakeFixedStep() {
    // The tolerance keeps a due step from slipping to the next frame when rounding leaves the sum
    // slightly above time.
    inFixedStep = fixedTime + fixedDeltaTime <= time + TimeTolerance;
    if (inFixedStep) {
        fixedTime += fixedDeltaTime;
    }
    return inFixedStep;
}

namespace Time {
namespace {

FrameClock& Clock() {
    return PerApplication<FrameClock>();
}

} // namespace

float time() {
    return static_cast<float>(inFixedStep() ? Clock().fixedTime : Clock().time);
}

float deltaTime() {
    return static_cast<float>(inFixedStep() ? Clock().fixedDeltaTime : Clock().deltaTime);
}

float unscaledTime() {
    return static_cast<float>(Clock().unscaledTime);
}

float unscaledDeltaTime() {
    return static_cast<float>(Clock().unscaledDeltaTime);
}

float realtimeSinceStartup() {
    return static_cast<float>(Application::current().host().realTime() - Clock().realTimeAtStart);
}

float timeSinceLevelLoad() {
    return static_cast<float>((inFixedStep() ? Clock().fixedTime : Clock().time) - Clock().levelLoadTime);
}

float fixedTime() {
    return static_cast<float>(Clock().fixedTime);
}

int frameCount() {
    return Clock().frameCount;
}

bool inFixedStep() {
    return Clock().inFixedStep;
}

float fixedDeltaTime() {
    return static_cast<float>(Clock().fixedDeltaTime);
}

float timeScale() {
    return Clock().timeScale;
}

int targetFrameRate() {
    return Clock().targetFrameRate;
}

DateTime utcNow() {
    return Application::current().host().utcNow();
}

void fixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        throw Error("The fixed step must be above 0, not {}.", seconds);
    }
    Clock().fixedDeltaTime = seconds;
}

void timeScale(float scale) {
    constexpr float Fastest = 100;
    // Zero is allowed: game time then stands still while unscaled time runs on.
    if (!(scale >= 0 && scale <= Fastest)) {
        throw Error("The time scale must be from 0 to {}, not {}.", Fastest, scale);
    }
    Clock().timeScale = scale;
}

void targetFrameRate(int framesPerSecond) {
    Clock().targetFrameRate = framesPerSecond;
}

} // namespace Time
} // namespace Engine
