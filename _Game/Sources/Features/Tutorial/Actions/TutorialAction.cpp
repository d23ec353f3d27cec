/*
 * Shared base of the tutorial steps: the fields by which the brain skips a step for some inputs,
 * the hand-over, and, for steps with a target, its look-up by key. A step does not advance the
 * tutorial itself; Next passes the call to the brain.
 */
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"

namespace Kelmaro {

void TutorialAction::Describe(Engine::Fields& fields) {
    fields.Add("notFor", notFor).Tooltip("Runs for every input but targetInput.");
    fields.Add("targetInput", targetInput);
}

void TutorialAction::DescribeOperations(Engine::Operations& operations) {
    operations.Add("Next", [this] { Next(); });
}

void TutorialAction::Begin() {
    OnBegin();
    _isActive = true;
}

void TutorialAction::End() {
    OnEnd();
    _isActive = false;
}

void TutorialAction::Next() {
    // A button of a closed tutorial must not run its brain on.
    if (_brain && _brain->IsRunning()) {
        // This ends the brain's current step, which need not be this one, so callers that may fire
        // late check IsActive first.
        _brain->NextAction();
    }
}

void TargetTutorialAction::Describe(Engine::Fields& fields) {
    TutorialAction::Describe(fields);
    fields.Add("targetKey", targetKey);
}

// The service is asked anew on each call, so callers get the target registered at that moment.
Engine::Ref<Engine::GameObject> TargetTutorialAction::LookUpTarget() {
    const Engine::Ref<TutorialTarget> target = _onboardingService->GetTutorialTarget(targetKey);
    if (!target) {
        Engine::Log::Warning(this, "No tutorial target is registered under '{}'; the step '{}' is passed over.",
                             targetKey, name());
        return {};
    }
    return target->gameObject();
}

} // namespace Kelmaro
