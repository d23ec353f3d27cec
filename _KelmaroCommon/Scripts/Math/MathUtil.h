#pragma once

#include "Engine/Core/Math.h"

namespace Kelmaro::Common {

/// Small vector helpers that the engine's maths leaves out.
struct MathUtil {
    /// The unit vector at `a` degrees from the x axis, counter-clockwise.
    static Engine::Vector2 Vector2FromAngle(float a);
};

} // namespace Kelmaro::Common
