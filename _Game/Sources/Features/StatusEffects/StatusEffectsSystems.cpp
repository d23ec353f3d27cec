/*
 * Registers the turn's steps in order: expired effects are removed first, then combos and actions
 * run, and the turn is counted last.
 */
#include "_Game/Sources/Features/StatusEffects/StatusEffectsSystems.h"

#include "_Game/Sources/Features/StatusEffects/Systems/StatusEffectSystems.h"

namespace Kelmaro {

StatusEffectsSystems::StatusEffectsSystems(Contexts& contexts) : InjectableFeature("StatusEffectsSystems") {
    Add<StatusEffectRemoveSystem>(contexts);
    Add<ProcessStatusEffectCombosSystem>(contexts);
    Add<ProcessStatusEffectActionsSystem>(contexts);
    Add<StatusEffectDurationSystem>(contexts);
}

} // namespace Kelmaro
