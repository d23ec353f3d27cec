#pragma once

#include "Engine/Core/Math.h"

/// The drawing surface, in pixels.
namespace Engine::Screen {

int width();
int height();
Vector2 size();
float dpi();

} // namespace Engine::Screen
