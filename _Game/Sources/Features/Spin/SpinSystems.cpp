/*
 * Registers the spin phase: the SkillSystem group goes in ahead of NewItemOnSpinSystem, and within
 * the group skills are handed out first, then queued by the check, then fired by the queue system.
 */
#include "_Game/Sources/Features/Spin/SpinSystems.h"

#include "_Game/Sources/Features/Items/Systems/ItemSystems.h"
#include "_Game/Sources/Features/Points/Systems/PointsSystems.h"
#include "_Game/Sources/Features/Spin/Systems/SkillSystems.h"

namespace Kelmaro {

SkillSystem::SkillSystem(Contexts& contexts) : InjectableFeature("SkillSystem") {
    Add<ResetBonusPointsSystem>(contexts);
    Add<SkillsDistributionSystem>(contexts);
    Add<ItemSkillsCheckSystem>(contexts);
    Add<ItemSkillQueueSystem>(contexts);
}

SpinSystems::SpinSystems(Contexts& contexts) : InjectableFeature("SpinSystems") {
    Add<SkillSystem>(contexts);
    Add<NewItemOnSpinSystem>(contexts);
}

} // namespace Kelmaro
