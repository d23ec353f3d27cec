#include "_Game/Sources/Features/Items/ItemsSystem.h"

#include "_Game/Sources/Features/Items/Systems/ItemSystems.h"

namespace Kelmaro {

ItemsSystem::ItemsSystem(Contexts& contexts) : InjectableFeature("ItemsSystem") {
    // The camera shake on a critical hit joins at the end, with the fight's effects.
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
    Add<LifeStealSystem>(contexts);
    Add<RaiseMultipleAttackByItemSystem>(contexts);
}

} // namespace Kelmaro
