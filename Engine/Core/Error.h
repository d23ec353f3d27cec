#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Engine {

/// An ordinary failure: it ends the callback that met it, is logged, and the frame loop goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

} // namespace Engine
