/*
 * Turns a call for one clock step into a fresh flagged entity, leaving the clock itself unchanged.
 */
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"

#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

namespace Kelmaro {

void CombatClockComponent::ProgressClock(Contexts& contexts) const {
    contexts.game().CreateEntity().isProgressCombatClockRequest(true);
}

} // namespace Kelmaro
