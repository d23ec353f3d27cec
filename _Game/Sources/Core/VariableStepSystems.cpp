/*
 * Builds the per-frame pipeline purely through the order of its Add calls, since each step list
 * keeps its members in the order they were added. Moving a line therefore changes what a system
 * sees of the same frame.
 */
#include "_Game/Sources/Core/VariableStepSystems.h"

#include "_Game/Sources/Features/Analytics/AnalyticsSystem.h"
#include "_Game/Sources/Features/Board/Systems/BoardSystems.h"
#include "_Game/Sources/Features/Bubbles/BubblesSystems.h"
#include "_Game/Sources/Features/CombatClock/CombatClockSystem.h"
#include "_Game/Sources/Features/Debug/DebugSystem.h"
#include "_Game/Sources/Features/Enemies/EnemySystem.h"
#include "_Game/Sources/Features/Haptic/HapticFeedbackSystems.h"
#include "_Game/Sources/Features/Health/HealthSystem.h"
#include "_Game/Sources/Features/Input/InputSystems.h"
#include "_Game/Sources/Features/Items/ItemsSystem.h"
#include "_Game/Sources/Features/Perks/PerksSystem.h"
#include "_Game/Sources/Features/Player/PlayerSystem.h"
#include "_Game/Sources/Features/Progression/CharacterProgressionSystem.h"
#include "_Game/Sources/Features/Shuriken/ShurikenSystems.h"
#include "_Game/Sources/Features/Spin/SpinSystems.h"
#include "_Game/Sources/Generated/Events/GameEventSystems.h"
#include "_Game/Sources/Generated/Events/MetaEventSystems.h"
#include "_Game/Sources/Generated/Game/GameCleanupSystems.h"
#include "_Game/Sources/Generated/Meta/MetaCleanupSystems.h"

namespace Kelmaro {

VariableStepSystems::VariableStepSystems(Contexts& contexts) {
    // Input comes first, so the gameplay systems below work with what this frame's input systems
    // have produced.
    Add<InputSystems>(contexts);
    Add<ItemsSystem>(contexts);
    Add<CharacterProgressionSystem>(contexts);
    Add<PerksSystem>(contexts);
    Add<PlayerSystem>(contexts);
    Add<MechanicHelperInitSystem>(contexts);
    Add<ShurikenVariableStepSystem>(contexts);
    Add<BubblesVariableStepSystem>(contexts);
    Add<SpinSystems>(contexts);
    Add<HealthSystem>(contexts);
    Add<CombatClockSystem>(contexts);
    Add<EnemySystem>(contexts);
    Add<DebugSystem>(contexts);
    // Change events follow the gameplay systems, so listeners hear of changes made earlier in the
    // same frame without waiting for the next one.
    Add<GameEventSystems>(contexts);
    Add<MetaEventSystems>(contexts);
    // Analytics and haptics stand between events and cleanup: after the events are delivered, but
    // before the generated cleanup has its turn.
    Add<AnalyticsSystem>(contexts);
    Add<HapticFeedbackVariableStepSystem>(contexts);
    Add<GameCleanupSystems>(contexts);
    Add<MetaCleanupSystems>(contexts);
}

} // namespace Kelmaro
