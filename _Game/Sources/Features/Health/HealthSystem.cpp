/*
 * Registers the four health systems, with damage first, then the death mark, the end of the run
 * and the hurt look.
 */
#include "_Game/Sources/Features/Health/HealthSystem.h"

#include "_Game/Sources/Features/Health/Systems/HealthSystems.h"

namespace Kelmaro {

HealthSystem::HealthSystem(Contexts& contexts) : InjectableFeature("HealthSystem") {
    Add<TakeDamageSystem>(contexts);
    Add<KillEntitySystem>(contexts);
    Add<LoseByDeathSystem>(contexts);
    Add<SetPlayerHurtAmountSystem>(contexts);
}

} // namespace Kelmaro
