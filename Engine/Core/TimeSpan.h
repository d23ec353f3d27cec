#pragma once

#include "Engine/Core/Time.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, in ticks of 100 nanoseconds like DateTime; negative when it runs backwards.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = DateTime::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static TimeSpan Between(DateTime earlier, DateTime later) { return {later.ticks - earlier.ticks}; }
    static TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * TicksPerSecond)}; }

    /// Whole units of the span, each without the larger ones; all carry the span's sign.
    int64_t Days() const { return ticks / TicksPerDay; }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    auto operator<=>(const TimeSpan&) const = default;
};

/// Writes a span by a format from content. Empty or "c" gives "[-][d.]hh:mm:ss[.fffffff]". Otherwise the format is a
/// picture: "d" to "dddddddd" days, "h"/"hh" hours, "m"/"mm" minutes, "s"/"ss" seconds, "f" to "fffffff" fractions of
/// a second and "F" to "FFFFFFF" the same without trailing zeros; texts in quotes and characters after "\" stand as
/// they are, and any other character is an error, so "hh\:mm" or "mm':'ss". The sign is written only by "c", as a
/// picture writes the units' sizes. A malformed format throws an Error.
std::string FormatTimeSpan(TimeSpan span, std::string_view format = {});

} // namespace Engine
