/*
 * Exposes the two timings of the spin beat, in seconds, as described fields of the asset.
 */
#include "_Game/Sources/Features/Haptic/Config/HapticFeedbackConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void HapticFeedbackConfig::Describe(Engine::Fields& fields) {
    fields.Add("delayBeforeSpinHaptics", delayBeforeSpinHaptics)
        .Tooltip("Seconds from the start of a spin to its first beat.");
    // The spacing is a divisor in HapticFeedbackOnSpinSystem::LastBeat, hence the bound above
    // zero.
    fields.Add("delayBetweenSpinHaptics", delayBetweenSpinHaptics).Above(0).Tooltip("Seconds between two beats.");
}

} // namespace Kelmaro
