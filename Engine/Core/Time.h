#pragma once

#include <compare>
#include <cstdint>

/// The application's clocks, in seconds. Inside a fixed step, the scaled ones describe that step.
namespace Engine::Time {

/// Game time, which follows the time scale.
float time();
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
/// The host's clock since start-up; unlike the others it also counts the whole of a very long frame.
float realtimeSinceStartup();
/// Game time since a scene was last loaded in place of all others, or since start-up.
float timeSinceLevelLoad();
/// Game time of the latest fixed step.
float fixedTime();
int frameCount();
bool inFixedStep();

float fixedDeltaTime();
void fixedDeltaTime(float seconds);
float timeScale();
void timeScale(float scale);
int targetFrameRate();
void targetFrameRate(int framesPerSecond);

/// A moment of the calendar, in ticks of 100 nanoseconds since the start of 1 January of year 1.
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;

    DateTime AddSeconds(double seconds) const { return {ticks + static_cast<int64_t>(seconds * TicksPerSecond)}; }
    double SecondsSince(DateTime earlier) const {
        // Whole seconds and the rest apart, so that a difference of centuries keeps its fraction of a second.
        const int64_t wholeSeconds = ticks / TicksPerSecond - earlier.ticks / TicksPerSecond;
        const int64_t restTicks = ticks % TicksPerSecond - earlier.ticks % TicksPerSecond;
        return static_cast<double>(wholeSeconds) + static_cast<double>(restTicks) / TicksPerSecond;
    }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    bool operator==(const DateTime& other) const = default;
};

DateTime utcNow();

} // namespace Engine::Time

namespace Engine {
using Time::DateTime;
}
