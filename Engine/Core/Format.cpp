/*
 * Formats numbers and fills composite formats without using the locale for digits or separators.
 * FormatList walks the text and hands what stands between braces to FillPlaceholder, which picks
 * the argument and pads its ToString result. A number with a format is split into DecimalDigits,
 * its format is parsed into a NumberLayout, and LayOutNumber joins the two. A bad placeholder
 * comes back as an empty optional and FormatList throws; a bad number format throws where it is
 * parsed.
 */
#include "Engine/Core/Format.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

/// A number as decimal digits, so that rounding sees the 2.675 that a person wrote and not its binary neighbour.
struct DecimalDigits {
    template <class Number>
    explicit DecimalDigits(Number number) : isNegative(number < 0) {
        // Large enough for any double in fixed notation, whether it has some 300 whole digits or
        // some 300 zeros after the point.
        std::array<char, 400> buffer{};
        std::to_chars_result written{};
        if constexpr (std::is_integral_v<Number>) {
            written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        } else {
            // Without a precision, to_chars writes the shortest digits that read back as the same
            // value of this type, which is why a float must not be widened to double first.
            written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed);
        }
        // Looks at the written sign, not at `isNegative`: -0.0 is written with a minus although it
        // is not below zero.
        const std::string_view text(buffer.data() + (buffer[0] == '-' ? 1 : 0), written.ptr);
        const size_t point = text.find('.');
        whole = text.substr(0, point);
        fraction = point == text.npos ? std::string_view{} : text.substr(point + 1);
    }

    // Leaves exactly `decimals` digits in the fraction. The first dropped digit alone decides, and
    // since the sign is kept apart, halves move away from zero. With two decimals, 9.995 is cut to
    // 9.99, the carry turns every 9 into 0, and the 1 put in front makes 10.00.
    void Round(size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) {
            whole.insert(0, "1");
        }
    }

    std::string whole;
    std::string fraction;
    bool isNegative;
};

/// What a number format asks for.
struct NumberLayout {
    size_t wholeDigits = 1;
    size_t fewestDecimals = 0;
    size_t mostDecimals = 0;
    bool groupsThousands = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Succeeds only if the number takes up the whole text, so "", "2x" and " 2" all give nothing.
template <class Integer>
std::optional<Integer> ParseFormatInteger(std::string_view text) {
    Integer value{};
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

NumberLayout ParseNumberPicture(std::string_view format) {
    const size_t first = format.find_first_of("0#.");
    const size_t last = format.find_last_of("0#");
    // From the first picture character to the last digit mark nothing else may occur, so "0.#x"
    // passes with the suffix "x" while "0 0" is refused.
    const bool isPicture = last != format.npos && format.find_first_not_of("0#.,", first) > last;
    if (!isPicture) {
        throw Error("Expected a number format such as \"F2\", \"N0\", \"D3\" or \"0.00\", found \"{}\".", format);
    }
    const std::string_view picture = format.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    // Digits are forced from the first '0' on: "#,##0" forces one, "0,000" four, and "#.##" none,
    // which prints 0.5 as ".5".
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.wholeDigits = forced.size() - static_cast<size_t>(std::ranges::count(forced, ',')),
            .fewestDecimals = fraction.find('0') == fraction.npos ? 0 : fraction.rfind('0') + 1,
            .mostDecimals = fraction.size(),
            .groupsThousands = whole.find(',') != whole.npos,
            .prefix = format.substr(0, first),
            .suffix = format.substr(last + 1)};
}

NumberLayout ParseNumberFormat(std::string_view format) {
    // `format` must not be empty, or substr throws; ToString deals with that case before coming
    // here.
    const std::optional<uint8_t> precision = ParseFormatInteger<uint8_t>(format.substr(1));
    if (precision || format.size() == 1) {
        const size_t decimals = precision.value_or(2);
        switch (std::toupper(static_cast<unsigned char>(format.front()))) {
        case 'F':
            return {.fewestDecimals = decimals, .mostDecimals = decimals};
        case 'N':
            return {.fewestDecimals = decimals, .mostDecimals = decimals, .groupsThousands = true};
        case 'D':
            return {.wholeDigits = std::max<size_t>(precision.value_or(1), 1)};
        // A picture such as "000" also gets this far, because the text after its first character
        // is a number; it goes on to the picture parser.
        default:
            break;
        }
    }
    return ParseNumberPicture(format);
}

std::string LayOutNumber(DecimalDigits number, const NumberLayout& layout) {
    number.Round(layout.mostDecimals);
    std::string& whole = number.whole;
    std::string& fraction = number.fraction;
    // Zeros are stripped on both sides and then put back as far as the layout asks. For "0.0#",
    // 2.50 becomes 2.5 and 2.00 becomes 2.0.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding and before padding, so that -0.001 as "F2" gives "0.00" without a
    // minus.
    const bool showsSign = number.isNegative && !(whole.empty() && fraction.empty());

    whole.insert(0, layout.wholeDigits - std::min(layout.wholeDigits, whole.size()), '0');
    fraction.resize(std::max(fraction.size(), layout.fewestDecimals), '0');
    // Works from the right, so earlier commas do not shift later positions: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t end = whole.size(); layout.groupsThousands && end > 3; end -= 3) {
        whole.insert(end - 3, ",");
    }
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, layout.suffix);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    // Searched only before the colon, so the comma in "{0:#,##0}" is not taken for a width.
    const size_t comma = head.find(',');
    const std::optional<size_t> index = ParseFormatInteger<size_t>(head.substr(0, comma));
    const std::optional<int16_t> width = ParseFormatInteger<int16_t>(comma == head.npos ? "0" : head.substr(comma + 1));
    if (!index || !width || *index >= arguments.size()) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    // A negative width aligns left, a positive one right; longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    const auto write = [format]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if (std::isnan(value)) {
            return "NaN";
        } else if (std::isinf(value)) {
            return value < 0 ? "-Infinity" : "Infinity";
        } else if (format.empty()) {
            return fmt::format("{}", value);
        } else {
            return LayOutNumber(DecimalDigits(value), ParseNumberFormat(format));
        }
    };
    return std::visit(write, _value);
}

std::string FormatList(std::string_view composite, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < composite.size(); ++i) {
        const char character = composite[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < composite.size() && composite[i + 1] == character) {
            result += composite[++i];
        } else {
            // A single '}' has no partner and fails like an unclosed '{'. The placeholder ends at
            // the first '}', so a number format cannot contain one.
            const size_t close = character == '{' ? composite.find('}', i) : composite.npos;
            const std::optional<std::string> filled =
                close == composite.npos ? std::nullopt
                                        : FillPlaceholder(composite.substr(i + 1, close - i - 1), arguments);
            if (!filled) {
                throw Error("The format \"{}\" has a bad placeholder at character {}; it was given {} arguments.",
                            composite, i + 1, arguments.size());
            }
            result += *filled;
            i = close;
        }
    }
    return result;
}

} // namespace Engine
