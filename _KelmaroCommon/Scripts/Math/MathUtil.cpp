/*
 * Turns an angle in degrees into a direction; 90 gives about (0, 1).
 */
#include "_KelmaroCommon/Scripts/Math/MathUtil.h"

namespace Kelmaro::Common {

Engine::Vector2 MathUtil::Vector2FromAngle(float a) {
    const float radians = glm::radians(a);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace Kelmaro::Common
