#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

namespace Kelmaro {

/// How splitters and gates change what passes through them.
class InteractablesConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Degrees, from x to y.
    Engine::Vector2 splitterAngleRandomRange;
    bool gatesMultiplyShurikens = false;
    bool gatesMultiplyBubbles = false;
    float gatesAngleBetweenShurikens = 0.0f;
    bool gateDestroyedByShuriken = false;
};

} // namespace Kelmaro
