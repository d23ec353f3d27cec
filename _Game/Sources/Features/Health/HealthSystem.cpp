#include "_Game/Sources/Features/Health/HealthSystem.h"

#include "_Game/Sources/Features/Health/Systems/HealthSystems.h"

namespace Kelmaro {

HealthSystem::HealthSystem(Contexts& contexts) : InjectableFeature("HealthSystem") {
    // Applying damage requests and losing the run join once the player's configuration and the ad service exist.
    Add<KillEntitySystem>(contexts);
    Add<SetPlayerHurtAmountSystem>(contexts);
}

} // namespace Kelmaro
