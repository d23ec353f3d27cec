/*
 * Checks how a TimeSpan splits into units and how it is written by standard and custom formats,
 * including negative spans and malformed formats.
 */
#include "Engine/Core/TimeSpan.h"
#include "Engine/Core/Error.h"

#include <gmock/gmock.h>

using Engine::FormatTimeSpan;
using Engine::TimeSpan;

namespace {

constexpr int64_t Second = TimeSpan::TicksPerSecond;

// Folds the units into one count of ticks; hours, minutes and seconds may exceed their usual
// range, since nothing is checked.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t ticks = 0) {
    return {(((days * 24 + hours) * 60 + minutes) * 60 + seconds) * Second + ticks};
}

TEST(TimeSpan, UnitsAndPicturesWriteEachUnitWithoutTheLargerOnes) {
    const TimeSpan span = Span(1, 2, 3, 4, 5'678'900);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    // The first time is taken from the second: 40 - 100 = -60 seconds.
    EXPECT_DOUBLE_EQ(TimeSpan::Between(Engine::DateTime{100 * Second}, Engine::DateTime{40 * Second}).TotalSeconds(),
                     -60);

    // An empty format acts like "c". A run of f cuts without rounding, so .56789 gives 567, while
    // F drops the zeros at the end.
    const std::pair<std::string, std::string> cases[] = {
        {"", "1.02:03:04.5678900"}, {"c", "1.02:03:04.5678900"},  {R"(hh\:mm\:ss)", "02:03:04"},
        {"mm':'ss", "03:04"},       {R"(d"d "h"h")", "1d 2h"},    {"dddd", "0001"},
        {R"(s\.fff)", "4.567"},     {R"(s\.FFFFFFF)", "4.56789"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(FormatTimeSpan(span, format), expected) << format;
    }
    EXPECT_EQ(FormatTimeSpan(Span(0, 0, 0, 42)), "00:00:42");
    EXPECT_EQ(FormatTimeSpan({-Span(0, 1, 2, 3).ticks}), "-01:02:03");
    EXPECT_EQ(FormatTimeSpan({-Span(0, 1, 2, 3).ticks}, R"(hh\:mm)"), "01:02") << "a picture writes sizes";
}

TEST(TimeSpan, MalformedFormatsAreErrors) {
    // In turn: too many letters, a colon that is not escaped, an open quote, a backslash with
    // nothing after it, too many fraction digits and an unknown letter.
    for (const char* format : {"hhh", "mm:ss", "'open", R"(ss\)", "ffffffff", "y"}) {
        EXPECT_THROW(FormatTimeSpan(Span(0, 1, 2, 3), format), Engine::Error) << format;
    }
}

} // namespace
