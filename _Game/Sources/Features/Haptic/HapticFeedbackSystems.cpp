/*
 * Sorts the haptic systems into a fixed-step feature and a per-frame feature, and binds the
 * service they call. The systems reach the service through its interface, so they do not depend on
 * which implementation is bound.
 */
#include "_Game/Sources/Features/Haptic/HapticFeedbackSystems.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Haptic/Services/HapticFeedbackServices.h"
#include "_Game/Sources/Features/Haptic/Systems/HapticFeedbackOnSpinSystem.h"
#include "_Game/Sources/Features/Haptic/Systems/HapticFeedbackSystems.h"

namespace Kelmaro {

HapticFeedbackFixedStepSystem::HapticFeedbackFixedStepSystem(Contexts& contexts)
    : InjectableFeature("HapticFeedbackFixedStepSystem") {
    Add<HapticFeedbackOnTrigerSystem>(contexts);
}

HapticFeedbackVariableStepSystem::HapticFeedbackVariableStepSystem(Contexts& contexts)
    : InjectableFeature("HapticFeedbackVariableStepSystem") {
    Add<HapticFeedbackOnStageEndSystem>(contexts);
    // Loads the stored switch into the Meta context, where the haptic services look it up.
    Add<InitHapticFeedbackSystem>(contexts);
    Add<HapticFeedbackOnSpinSystem>(contexts);
    Add<HapticFeedbackOnBonusPointsSystem>(contexts);
    Add<HapticFeedbackOnAllPointsCollectedSystem>(contexts);
    Add<HapticFeedbackItemChosenSystem>(contexts);
}

void HapticFeedbackInstaller::InstallBindings(Engine::Container& container) const {
    // This one binding decides for all the systems above whether a Haptic call makes a pulse.
    container.Bind<IHapticFeedbackService, DummyHapticFeedbackService>();
}

} // namespace Kelmaro
