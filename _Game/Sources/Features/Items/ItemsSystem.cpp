/*
 * Assembles the item feature: the system that fills a new run's offers, those that each answer one
 * kind of bought item, life steal healing and the camera shake on critical hits.
 */
#include "_Game/Sources/Features/Items/ItemsSystem.h"

#include "_Game/Sources/Features/Combat/Views/CameraShakeOnCriticalSystem.h"
#include "_Game/Sources/Features/Items/Systems/ItemSystems.h"

namespace Kelmaro {

ItemsSystem::ItemsSystem(Contexts& contexts) : InjectableFeature("ItemsSystem") {
    Add<InitProgressionItemsSystem>(contexts);
    Add<AddShurikenByItemSystem>(contexts);
    Add<HealPlayerByItemSystem>(contexts);
    Add<RaiseMaxHealthByItemSystem>(contexts);
    Add<RaiseAttackBoostByItemSystem>(contexts);
    Add<RaiseArmorByItemSystem>(contexts);
    Add<RaiseCritDamageModifierByItemSystem>(contexts);
    Add<RaiseCritChanceByItemSystem>(contexts);
    Add<RaiseEvasionChanceByItemSystem>(contexts);
    Add<RaiseLifestealByItemSystem>(contexts);
    // Reads the life steal share that the system added just before it recomputes.
    Add<LifeStealSystem>(contexts);
    Add<RaiseMultipleAttackByItemSystem>(contexts);
    Add<CameraShakeOnCriticalSystem>(contexts);
}

} // namespace Kelmaro
