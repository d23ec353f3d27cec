/*
 * Connects the tutorial feature to the rest of the game at three separate points. The feature adds
 * the system that starts the target registry, the installer binds the service and the console
 * commands, and the last function makes the asset and scene types known to the type registry. None
 * of the three calls another, so each has to be invoked by its own caller.
 */
#include "_Game/Sources/Features/Tutorial/OnboardingSystem.h"

#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Features/Tutorial/Actions/InstantTutorialActions.h"
#include "_Game/Sources/Features/Tutorial/Actions/WaitTutorialActions.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTriggers.h"
#include "_Game/Sources/Features/Tutorial/Config/OnboardingConfig.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingConsoleCommands.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"
#include "_Game/Sources/Features/Tutorial/Systems/TutorialTargetsRegistryInitSystem.h"
#include "_Game/Sources/Features/Tutorial/Views/TutorialViews.h"

namespace Kelmaro {

OnboardingSystem::OnboardingSystem(Contexts& contexts) : InjectableFeature("OnboardingSystem") {
    Add<TutorialTargetsRegistryInitSystem>(contexts);
}

void OnboardingInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<OnboardingService>();
    // The commands add themselves to the console in their Init, so they must be created without
    // waiting for another object to ask for them.
    container.Bind<OnboardingConsoleCommands>().AtOnce();
}

void RegisterTutorialTypes(Engine::TypeRegistry& types) {
    // The base TutorialTrigger is not listed; its brain field is still described, because both
    // derived triggers call the base Describe first.
    types.Add<OnboardingConfig, TutorialBrain, LevelTutorialTrigger, MenuTutorialTrigger, TutorialTarget>();
    types.Add<DisableIfTutorialCompleted, DisableTargetTutorialAction, EnableTargetTutorialAction, HideUITutorialAction,
              ScrollLockTutorialAction, ScrollUnlockTutorialAction, SetTimeScaleTutorialAction, ShowUITutorialAction>();
    types.Add<WaitForButtonClickedTutorialAction, WaitForClickTutorialAction, WaitForGameStateChangeTutorialAction,
              WaitForLevelLoadingTutorialAction, WaitForShurikenFiredTutorialAction,
              WaitForSpecificGameStateChangeTutorialAction, WaitForSuccessTutorialAction, WaitForTouchTutorialAction,
              WaitForWindowOpenedTutorialAction, WaitTutorialAction>();
    types.Add<TapToContinueTutorialText, TutorialLabel, DisableUIBeforeOnboarding, FollowRectBehaviour,
              FollowTutorialTargetRectBehaviour, FollowTutorialTargetWidget, OpenTargetWindowOnClick,
              TutorialInputTargetEnabler, CustomMousePointer, FollowPlayerUI>();
}

} // namespace Kelmaro
