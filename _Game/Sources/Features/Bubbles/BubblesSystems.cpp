/*
 * Groups the bubble systems by the step they run in and registers the bubble types that content
 * can name. The two groups work together through entity flags and not through calls.
 */
#include "_Game/Sources/Features/Bubbles/BubblesSystems.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/Bubbles/Systems/BubbleSystems.h"
#include "_Game/Sources/Features/Bubbles/Views/BubbleViews.h"
#include "_Game/Sources/Features/Points/Systems/PointsSystems.h"

namespace Kelmaro {

BubblesFixedStepSystem::BubblesFixedStepSystem(Contexts& contexts) : InjectableFeature("BubblesFixedStepSystem") {
    Add<CountPointsFromBubblesSystem>(contexts);
    // Raises the reset request that ResetBubbleSetSystem, in the variable-step group, answers.
    Add<RequestBubbleResetOnHitSystem>(contexts);
}

BubblesVariableStepSystem::BubblesVariableStepSystem(Contexts& contexts)
    : InjectableFeature("BubblesVariableStepSystem") {
    Add<CleanupBubblesSystem>(contexts);
    Add<StartCountingPointsSystem>(contexts);
    Add<SpawnBubbleSetSystem>(contexts);
    Add<ResetBubbleSetSystem>(contexts);
    // Reacts to the set flag, so it covers both a newly spawned set and one remade after a reset.
    Add<PickResetBubbleSystem>(contexts);
}

void RegisterBubbleTypes(Engine::TypeRegistry& types) {
    types.Add<BubblesConfig, BubbleTypeConfig, ResourceBubbleConfig>();
    types.Add<AddBubbleComponent, AddPossibleResetItemComponent, BubbleBehaviour, ArmorBehaviour, ResetItemBehaviour>();
}

} // namespace Kelmaro
