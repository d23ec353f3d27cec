/*
 * Finds the engine's platform value by the name that SDL reports.
 */
#include "Engine/Host/Platform.h"

#include <SDL_platform.h>

#include <string_view>

namespace Engine {

RuntimePlatform RunningPlatform() {
    constexpr std::pair<std::string_view, RuntimePlatform> Others[] = {{"Windows", RuntimePlatform::Windows},
                                                                       {"Mac OS X", RuntimePlatform::MacOS},
                                                                       {"Android", RuntimePlatform::Android},
                                                                       {"iOS", RuntimePlatform::IOS}};
    for (const auto& [name, platform] : Others) {
        // The string_view makes this compare text, not pointers.
        if (name == SDL_GetPlatform()) {
            return platform;
        }
    }
    // Any name outside the table counts as Linux, so a new platform needs a row there.
    return RuntimePlatform::Linux;
}

} // namespace Engine
