#include "Tools/Playtest/Aim.h"

#include <cmath>

namespace Playtest {
namespace {

constexpr int CandidateAngles = 49;
/// How far aside of the line a target still counts for much, in world units: about a bubble across.
constexpr float ReachAside = 0.5f;

} // namespace

float AimAt(Engine::Vector2 from, const std::vector<Engine::Vector2>& targets) {
    float bestAngle = 0;
    float bestWeight = 0;
    for (int step = 0; step < CandidateAngles; ++step) {
        const float angle = -MaxPullAngle + 2 * MaxPullAngle * static_cast<float>(step) / (CandidateAngles - 1);
        // The throw goes opposite the pull.
        const float directionX = -std::sin(angle);
        const float directionY = std::cos(angle);
        float weight = 0;
        for (const Engine::Vector2& target : targets) {
            const float dx = target.x - from.x;
            const float dy = target.y - from.y;
            const float ahead = dx * directionX + dy * directionY;
            if (ahead <= 0) {
                continue;
            }
            const float aside = (dx * directionY - dy * directionX) / ReachAside;
            // A long tail, so that a lone target far aside still turns the throw its way.
            weight += 1 / (1 + aside * aside);
        }
        // Ties go to the straighter throw.
        if (weight > bestWeight + 1e-6f ||
            (std::abs(weight - bestWeight) <= 1e-6f && std::abs(angle) < std::abs(bestAngle))) {
            bestWeight = weight;
            bestAngle = angle;
        }
    }
    return bestAngle;
}

} // namespace Playtest
