/*
 * Implements the haptic service twice: once without any output and once on the device. Both look
 * at the disabled flag in the Meta context, and the device version then translates the game's
 * pulse type into the engine's before playing it.
 */
#include "_Game/Sources/Features/Haptic/Services/HapticFeedbackServices.h"

#include "Engine/Host/Haptics.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void DummyHapticFeedbackService::Haptic(HapticFeedbackType /*type*/) {
    (void)_contexts->meta().isHapticDisabled();
}

void DeviceHapticFeedbackService::Haptic(HapticFeedbackType type) {
    // The flag is read at each call, so a change of the switch holds from the next pulse on.
    if (!_contexts->meta().isHapticDisabled()) {
        Engine::Haptics::Play(ToDeviceHapticType(type));
    }
}

Engine::HapticKind DeviceHapticFeedbackService::ToDeviceHapticType(HapticFeedbackType type) {
    using Engine::HapticKind;
    // With no default label, a compiler can warn when a new pulse type has no case here.
    switch (type) {
    case HapticFeedbackType::LightImpact:
        return HapticKind::LightImpact;
    case HapticFeedbackType::MediumImpact:
        return HapticKind::MediumImpact;
    case HapticFeedbackType::HeavyImpact:
        return HapticKind::HeavyImpact;
    case HapticFeedbackType::Success:
        return HapticKind::Success;
    case HapticFeedbackType::Failure:
        return HapticKind::Failure;
    case HapticFeedbackType::Selection:
        return HapticKind::Selection;
    case HapticFeedbackType::Warning:
        return HapticKind::Warning;
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type.
    return HapticKind::None;
}

} // namespace Kelmaro
