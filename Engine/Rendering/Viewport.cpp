/*
 * Fits a column of the design's shape into the window and takes the pixel scale from its width.
 */
#include "Engine/Rendering/Viewport.h"

#include "Engine/Host/Screen.h"

namespace Engine::Viewport {

Rect column() {
    // At least 1 by 1, so a minimised window cannot cause a division by zero.
    const Vector2 screen = glm::max(Screen::size(), Vector2{1});
    const float designAspect = DesignSize.x / DesignSize.y;
    if (screen.x / screen.y <= designAspect) {
        return {0, 0, screen.x, screen.y};
    }
    const float width = std::round(screen.y * designAspect);
    return {std::floor((screen.x - width) / 2), 0, width, screen.y};
}

float density() {
    return column().width / DesignSize.x;
}

} // namespace Engine::Viewport
