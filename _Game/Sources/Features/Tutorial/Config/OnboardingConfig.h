#pragma once

#include "Engine/Content/Asset.h"

namespace Kelmaro {

/// Settings of the tutorials that are not scene data.
class OnboardingConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds without input before a hint would be shown.
    int idleHintAfterSeconds = 0;
};

} // namespace Kelmaro
