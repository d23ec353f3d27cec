#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Pulses for contacts, run in the fixed step.
class HapticFeedbackFixedStepSystem final : public InjectableFeature {
public:
    explicit HapticFeedbackFixedStepSystem(Contexts& contexts);
};

/// Pulses for the moments of a run, once per rendered frame, and the stored on-off switch.
class HapticFeedbackVariableStepSystem final : public InjectableFeature {
public:
    explicit HapticFeedbackVariableStepSystem(Contexts& contexts);
};

/// Binds the silent haptic service, so that no pulse reaches the device.
struct HapticFeedbackInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
