/*
 * Assembles the shuriken feature from two lists of systems, which work together through entity
 * components and the combat clock.
 */
#include "_Game/Sources/Features/Shuriken/ShurikenSystems.h"

#include "_Game/Sources/Features/Bubbles/Systems/ShurikenTriggerBubbleSystem.h"
#include "_Game/Sources/Features/Shuriken/Systems/ShurikenFlightSystems.h"
#include "_Game/Sources/Features/Shuriken/Systems/SlingSystems.h"
#include "_Game/Sources/Features/Shuriken/Systems/SpawnShurikenSystem.h"

namespace Kelmaro {

ShurikenVariableStepSystem::ShurikenVariableStepSystem(Contexts& contexts)
    : InjectableFeature("ShurikenVariableStepSystem") {
    Add<SpawnShurikenSystem>(contexts);
    // Stores the sling vector that ShootSlingShurikenSystem needs for a throw; without it a
    // release does nothing.
    Add<AimSlingShurikenSystem>(contexts);
    Add<ShootSlingShurikenSystem>(contexts);
    Add<RequestAdditionalShurikenSystem>(contexts);
    // Woken by the Destroyed marks that the fixed-step systems below set through StopShuriken.
    Add<FinishShurikenPhaseSystem>(contexts);
    Add<StartShurikenSlowMotionSystem>(contexts);
    Add<FinishShurikenSlowMotionSystem>(contexts);
}

ShurikenFixedStepSystem::ShurikenFixedStepSystem(Contexts& contexts) : InjectableFeature("ShurikenFixedStepSystem") {
    Add<ShurikenHitObstacleSystem>(contexts);
    Add<ShurikenTriggerBubbleSystem>(contexts);
    Add<ShurikenCollisionsBubbleSystem>(contexts);
    // A flight can end in three ways, at the collector, below the minimum height or by age, and
    // all three call StopShuriken.
    Add<DestroyShurikenSystem>(contexts);
    Add<DestroyShurikenByHeightSystem>(contexts);
    Add<DestroyShurikenByLifetimeSystem>(contexts);
}

} // namespace Kelmaro
