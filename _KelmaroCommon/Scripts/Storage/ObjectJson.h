#pragma once

#include "Engine/Reflection/Fields.h"

#include <optional>

/// Plain values as JSON text: numbers, texts, enumerations, vectors, colours, records with `Describe`, and lists.
namespace Kelmaro::Common::ObjectJson {

template <class T>
inline constexpr bool IsSupported = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                                    std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Vector2> ||
                                    std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::Vector4> ||
                                    std::is_same_v<T, Engine::Color> || std::is_enum_v<T> ||
                                    requires(T& record, Engine::Fields& fields) {
    record.Describe(fields);
};
template <class T>
inline constexpr bool IsSupported<std::vector<T>> = IsSupported<T> && !std::is_same_v<T, bool>;

std::optional<std::string> WriteValue(const Engine::ValueType& type, void* value);
bool ReadValue(const Engine::ValueType& type, void* value, std::string_view json);

/// Empty when the value holds something that only means anything in this process, such as a reference.
template <class T>
std::optional<std::string> Write(T value) {
    if constexpr (IsSupported<T>) {
        return WriteValue(Engine::ValueTypeOf<T>(), &value);
    }
    return std::nullopt;
}

/// Empty when the text is not a T. Fields that it leaves out keep their defaults, and numbers are converted.
template <class T>
std::optional<T> Read(std::string_view json) {
    if constexpr (IsSupported<T>) {
        T value{};
        if (ReadValue(Engine::ValueTypeOf<T>(), &value, json)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Kelmaro::Common::ObjectJson
