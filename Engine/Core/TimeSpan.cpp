/*
 * Writes a time span as text, either in the constant form or by walking a picture format from left
 * to right. Each turn of the loop takes one run of a unit letter, one escaped character or one
 * quoted text, and moves past it.
 */
#include "Engine/Core/TimeSpan.h"

#include "Engine/Core/Error.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Engine {
namespace {

// Needs a start inside the format, and then returns at least 1: "hh:mm" from 0 gives 2.
size_t RunLength(std::string_view format, size_t start) {
    size_t end = start;
    while (end < format.size() && format[end] == format[start]) {
        ++end;
    }
    return end - start;
}

std::string Constant(TimeSpan span) {
    // The units carry the span's sign, so it is taken off here and written once in front: minus 90
    // seconds gives "-00:01:30".
    const TimeSpan size{span.ticks < 0 ? -span.ticks : span.ticks};
    std::string text = span.ticks < 0 ? "-" : "";
    if (size.Days() != 0) {
        text += fmt::format("{}.", size.Days());
    }
    text += fmt::format("{:02}:{:02}:{:02}", size.Hours(), size.Minutes(), size.Seconds());
    if (const int64_t fraction = size.ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

std::string Fraction(int64_t ticksOfSecond, size_t digits, bool trimZeros) {
    // Padded to seven digits before the cut, so leading zeros count and nothing is rounded:
    // 1,290,000 ticks with two digits give "12". Trimming may leave an empty text.
    std::string text = fmt::format("{:07}", ticksOfSecond).substr(0, digits);
    if (trimZeros) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

} // namespace

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
    if (format.empty() || format == "c") {
        return Constant(span);
    }
    const TimeSpan size{span.ticks < 0 ? -span.ticks : span.ticks};
    std::string text;
    for (size_t at = 0; at < format.size();) {
        const char letter = format[at];
        const size_t run = RunLength(format, at);
        const auto tooLong = [&](size_t longest) {
            if (run > longest) {
                throw Error("The time format \"{}\" has {} \"{}\" in a row; at most {} are allowed.", format, run,
                            letter, longest);
            }
        };
        switch (letter) {
        case 'd':
            tooLong(8);
            // The run is a minimum width: 12 days under "d" still give "12".
            text += fmt::format("{:0{}}", size.Days(), run);
            break;
        case 'h':
        case 'm':
        case 's': {
            tooLong(2);
            const int value = letter == 'h' ? size.Hours() : letter == 'm' ? size.Minutes() : size.Seconds();
            text += fmt::format("{:0{}}", value, run);
            break;
        }
        case 'f':
        case 'F':
            tooLong(7);
            text += Fraction(size.ticks % TimeSpan::TicksPerSecond, run, letter == 'F');
            break;
        case '\\':
            if (at + 1 >= format.size()) {
                throw Error("The time format \"{}\" ends in \"\\\"; put the character to write after it.", format);
            }
            text += format[at + 1];
            // Steps over the backslash and its character, whatever the run length, and skips the
            // advance at the loop's end.
            at += 2;
            continue;
        case '\'':
        case '"': {
            // Only the same kind of quote closes the text, so the other kind may stand inside, and
            // a backslash there is plain text.
            const size_t close = format.find(letter, at + 1);
            if (close == std::string_view::npos) {
                throw Error("The time format \"{}\" opens a quoted text that it never closes.", format);
            }
            text += format.substr(at + 1, close - at - 1);
            at = close + 1;
            continue;
        }
        default:
            throw Error("The time format \"{}\" has \"{}\", which is no unit; quote it or put \"\\\" before it.",
                        format, letter);
        }
        at += run;
    }
    return text;
}

} // namespace Engine
