#pragma once

#include <string_view>

namespace Kelmaro::Common {

/// Names of the framework's own analytics events, for providers that want them; no event of the game uses them.
struct CommonEvents {
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view ON_FOCUS = "on_app_focus";
};

} // namespace Kelmaro::Common
