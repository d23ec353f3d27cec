#include "_Game/Sources/Features/Shuriken/ShurikenSystems.h"

#include "_Game/Sources/Features/Bubbles/Systems/ShurikenTriggerBubbleSystem.h"
#include "_Game/Sources/Features/Shuriken/Systems/ShurikenFlightSystems.h"
#include "_Game/Sources/Features/Shuriken/Systems/SlingSystems.h"

namespace Kelmaro {

ShurikenVariableStepSystem::ShurikenVariableStepSystem(Contexts& contexts)
    : InjectableFeature("ShurikenVariableStepSystem") {
    // The spawn joins once the run's item bonuses, which size the shuriken, exist.
    Add<AimSlingShurikenSystem>(contexts);
    Add<ShootSlingShurikenSystem>(contexts);
    Add<RequestAdditionalShurikenSystem>(contexts);
    Add<FinishShurikenPhaseSystem>(contexts);
    Add<StartShurikenSlowMotionSystem>(contexts);
    Add<FinishShurikenSlowMotionSystem>(contexts);
}

ShurikenFixedStepSystem::ShurikenFixedStepSystem(Contexts& contexts) : InjectableFeature("ShurikenFixedStepSystem") {
    Add<ShurikenHitObstacleSystem>(contexts);
    Add<ShurikenTriggerBubbleSystem>(contexts);
    Add<ShurikenCollisionsBubbleSystem>(contexts);
    Add<DestroyShurikenSystem>(contexts);
    Add<DestroyShurikenByHeightSystem>(contexts);
    Add<DestroyShurikenByLifetimeSystem>(contexts);
}

} // namespace Kelmaro
