/*
 * Assembles the feature from four reactive systems, handing the same contexts to each, so adding
 * this one feature brings them in together.
 */
#include "_Game/Sources/Features/Debug/DebugSystem.h"

#include "_Game/Sources/Features/Debug/Systems/DebugSystems.h"

namespace Kelmaro {

DebugSystem::DebugSystem(Contexts& contexts) : InjectableFeature("DebugSystem") {
    Add<BubbleSetDebugSystem>(contexts);
    Add<CountBubblesDebugSystem>(contexts);
    Add<ResetBubblesCollectedDebugSystem>(contexts);
    Add<DamageDebugSystem>(contexts);
}

} // namespace Kelmaro
