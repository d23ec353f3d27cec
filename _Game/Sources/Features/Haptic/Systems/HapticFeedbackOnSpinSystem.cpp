/*
 * Plays the haptic rhythm of a spin. A spin request gives one pulse at once, and LastBeat works
 * out from the spin's length how many beats follow. Execute then sets one timer for each beat, all
 * in the same run, and the timers make the pulses later.
 */
#include "_Game/Sources/Features/Haptic/Systems/HapticFeedbackOnSpinSystem.h"

#include "Engine/Core/Math.h"
#include "_Game/Sources/Features/Haptic/Config/HapticFeedbackConfig.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Spin/Components/SpinComponents.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

namespace Kelmaro {

HapticFeedbackOnSpinSystem::HapticFeedbackOnSpinSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::SpinRequest())), _contexts(contexts) {}

int HapticFeedbackOnSpinSystem::LastBeat(float spinningTime, float delayBefore, float delayBetween) {
    // Guards the division below against a zero or negative spacing.
    if (delayBetween <= 0.0f) {
        // Beats with no time between them are one beat.
        return spinningTime >= delayBefore ? 0 : -1;
    }
    // With a spin of 1.0 s, a delay of 0.2 and a spacing of 0.2, this is 0.8 / 0.2 = 4. Beats 0 to
    // 4 then fall at 0.2, 0.4, 0.6, 0.8 and 1.0 s.
    return Engine::RoundToInt((spinningTime - delayBefore) / delayBetween);
}

// The entities are not looked at: several requests in one run still start a single rhythm.
void HapticFeedbackOnSpinSystem::Execute(std::span<const GameEntity> /*entities*/) {
    _hapticService->Haptic(HapticFeedbackType::Selection);
    const float before = _hapticFeedbackConfig->delayBeforeSpinHaptics;
    const float between = _hapticFeedbackConfig->delayBetweenSpinHaptics;
    const int last = LastBeat(_playerConfig->spinningTime, before, between);
    // A last beat of -1 skips the loop, leaving just the selection pulse.
    for (int beat = 0; beat <= last; ++beat) {
        // Each delay counts from now, not from the beat before. The callback holds this system by
        // pointer, so the system has to outlive its pending timers.
        _timerService->SetTimer(before + between * static_cast<float>(beat),
                                [this] { _hapticService->Haptic(HapticFeedbackType::MediumImpact); });
    }
}

} // namespace Kelmaro
