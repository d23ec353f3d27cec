/*
 * Turns a parameter value into log text according to the type it holds; text passes through
 * unchanged and numbers take fmt's default form.
 */
#include "Engine/Publisher/PublisherValues.h"

#include <fmt/format.h>

namespace Engine::Publisher {

std::string ToText(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // Bools need their own branch, as fmt would print them in lower case.
            if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

} // namespace Engine::Publisher
