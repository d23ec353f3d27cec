#pragma once

#include "Engine/Core/Math.h"

/// Where in the window the game is shown.
namespace Engine::Viewport {

/// The area that is always seen whole, in design pixels.
inline constexpr Vector2 DesignSize{1080, 1920};
/// Design pixels in one world unit.
inline constexpr float PixelsPerUnit = 200;

/// In screen pixels: the whole window, or a centred column of the design's shape when the window is wider than that.
Rect column();
/// Screen pixels in one design pixel.
float density();

} // namespace Engine::Viewport
