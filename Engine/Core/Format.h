#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A value for a composite format.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : _value(static_cast<int64_t>(value)) {}
    FormatArgument(bool value) : _value(value ? std::string("True") : std::string("False")) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}

    /// Texts ignore the format. For numbers it is empty (the shortest exact form), "F2" (two decimals), "N0" (with
    /// thousands), "D4" (at least four digits), or a picture such as "000.00", "#,##0" or "0.#x".
    /// Halves round away from zero, and the decimal separator is always a point.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<int64_t, float, double, std::string> _value;
};

/// Fills a format that comes from content: "{index}", "{index:format}" or "{index,width:format}", with "{{" and "}}"
/// for braces. A malformed one throws an Error. Formats written in code use fmt instead.
std::string FormatList(std::string_view composite, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view composite, const Args&... arguments) {
    return FormatList(composite, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// `FormatNumber(1.5f, "F3")` is "1.500".
inline std::string FormatNumber(const FormatArgument& number, std::string_view format = {}) {
    return number.ToString(format);
}

} // namespace Engine
