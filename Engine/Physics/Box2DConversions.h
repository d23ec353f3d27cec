#pragma once

// Only for the 2D world's own .cpp files, which include the physics library's headers before this one.

#include "Engine/Core/Math.h"

namespace Engine {

inline b2Vec2 ToB2(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromB2(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace Engine
