/*
 * Builds the fixed-step pipeline by adding its systems in the order in which they take their turn
 * within a step. Input events come first and input cleanup last, with state, physics, gameplay,
 * saving and audio between them. Moving a line therefore changes which systems see a change in the
 * same step and which see it one step later.
 */
#include "_Game/Sources/Core/FixedStepSystems.h"

#include "_Game/Sources/Features/Audio/AudioSystem.h"
#include "_Game/Sources/Features/Bubbles/BubblesSystems.h"
#include "_Game/Sources/Features/Collectibles/Systems/CollectibleSystems.h"
#include "_Game/Sources/Features/Dungeon/DungeonSystems.h"
#include "_Game/Sources/Features/GameState/GameStateSystem.h"
#include "_Game/Sources/Features/Haptic/HapticFeedbackSystems.h"
#include "_Game/Sources/Features/Interactables/InteractablesSystem.h"
#include "_Game/Sources/Features/Physics/PhysicsSystem.h"
#include "_Game/Sources/Features/Resources/ResourceSystems.h"
#include "_Game/Sources/Features/Save/SaveSystem.h"
#include "_Game/Sources/Features/Shuriken/ShurikenSystems.h"
#include "_Game/Sources/Features/StatusEffects/StatusEffectsSystems.h"
#include "_Game/Sources/Features/Timer/Systems/TimerSystem.h"
#include "_Game/Sources/Generated/Events/InputEventSystems.h"
#include "_Game/Sources/Generated/Input/InputCleanupSystems.h"

namespace Kelmaro {

FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    // Before the dungeon systems take a level request, so that its listeners hear it.
    Add<InputEventSystems>(contexts);
    Add<GameStateSystem>(contexts);
    Add<DungeonSystems>(contexts);
    Add<TimerSystem>(contexts);
    Add<PhysicsSystem>(contexts);
    Add<StatusEffectsSystems>(contexts);
    Add<CollectibleSystems>(contexts);
    Add<ShurikenFixedStepSystem>(contexts);
    Add<BubblesFixedStepSystem>(contexts);
    Add<ResourceSystems>(contexts);
    Add<InteractablesSystem>(contexts);
    // Follows the collectible, resource and interactable systems, so it takes its turn after their
    // work for the step.
    Add<SaveSystem>(contexts);
    Add<HapticFeedbackFixedStepSystem>(contexts);
    Add<AudioSystem>(contexts);
    // Stays last, so that every system above has had its turn with the step's input before it is
    // cleared.
    Add<InputCleanupSystems>(contexts);
}

} // namespace Kelmaro
