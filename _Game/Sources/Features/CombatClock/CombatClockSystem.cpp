/*
 * Builds the turn clock from two systems, adding the one that starts it before the one that steps
 * it.
 */
#include "_Game/Sources/Features/CombatClock/CombatClockSystem.h"

#include "_Game/Sources/Features/CombatClock/Systems/CombatClockSystems.h"

namespace Kelmaro {

CombatClockSystem::CombatClockSystem(Contexts& contexts) : InjectableFeature("CombatClockSystem") {
    Add<InitCombatClockSystem>(contexts);
    Add<ProgressCombatClockSystem>(contexts);
}

} // namespace Kelmaro
