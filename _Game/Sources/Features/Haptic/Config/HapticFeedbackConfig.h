#pragma once

#include "Engine/Content/Asset.h"

namespace Kelmaro {

/// The rhythm of the haptic beats while the spin runs.
class HapticFeedbackConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    float delayBeforeSpinHaptics = 0.2f;
    float delayBetweenSpinHaptics = 0.2f;
};

} // namespace Kelmaro
