#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

struct EnumMember {
    int value = 0;
    std::string_view name;
};

namespace Detail {

inline constexpr int EnumValueLimit = 64;

// The compiler spells a member as "Value = Kind::Name" and any other number as "Value = (Kind)7".
template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, int... Values>
constexpr auto FindMembers(std::integer_sequence<int, Values...>) {
    std::pair<std::array<EnumMember, sizeof...(Values)>, size_t> found{};
    for (const EnumMember& member : {EnumMember{Values, SpelledName<static_cast<E>(Values)>()}...}) {
        if (!member.name.empty()) {
            found.first[found.second++] = member;
        }
    }
    return found;
}

template <class E>
inline constexpr auto EnumTable = FindMembers<E>(std::make_integer_sequence<int, EnumValueLimit>{});

} // namespace Detail

/// The members of an `enum class` with values from 0 to 63, in ascending order.
template <class E>
constexpr std::span<const EnumMember> EnumMembers() {
    return {Detail::EnumTable<E>.first.data(), Detail::EnumTable<E>.second};
}

/// The member's name; empty for a value that has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) {
            return member.name;
        }
    }
    return {};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) {
            return static_cast<E>(member.value);
        }
    }
    return std::nullopt;
}

} // namespace Engine
