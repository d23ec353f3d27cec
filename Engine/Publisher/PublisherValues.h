#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Publisher {

/// One parameter value of an ad or analytics call.
using Value = std::variant<bool, int, int64_t, float, double, std::string>;
/// Named parameters, kept in the order they were given.
using Values = std::vector<std::pair<std::string, Value>>;

/// The value as a log shows it; a bool prints as True or False.
std::string ToText(const Value& value);

} // namespace Engine::Publisher
