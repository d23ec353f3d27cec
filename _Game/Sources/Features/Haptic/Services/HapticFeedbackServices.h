#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Haptic/Services/IHapticFeedbackService.h"

class Contexts;

namespace Engine {
enum class HapticKind;
}

namespace Kelmaro {

/// The bound implementation: asks whether haptics are off, and makes no pulse either way.
class DummyHapticFeedbackService final : public IHapticFeedbackService, public Engine::Injectable {
public:
    void Haptic(HapticFeedbackType type) override;

private:
    Engine::Injected<Contexts> _contexts{this};
};

/// Drives the device's haptics; bound nowhere, so that no pulse reaches the device.
class DeviceHapticFeedbackService final : public IHapticFeedbackService, public Engine::Injectable {
public:
    void Haptic(HapticFeedbackType type) override;
    static Engine::HapticKind ToDeviceHapticType(HapticFeedbackType type);

private:
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
