/*
 * Exposes the status effect data to the engine's reflection under the names of the members.
 * StatusEffectConfig is the root asset, and its three lists hold the small structs, which describe
 * their own fields.
 */
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void StatusEffectAction::Describe(Engine::Fields& fields) {
    fields.Add("actionType", actionType);
    // An amount of 1.9 acts as 1, and 0.5 as 0.
    fields.Add("amount", amount).Tooltip("Health taken or given each turn; the fraction is dropped.");
}

void DamageMultiplier::Describe(Engine::Fields& fields) {
    fields.Add("damageType", damageType);
    fields.Add("multiplier", multiplier);
    fields.Add("heavyItemsOnly", heavyItemsOnly);
}

void StatusEffectCombo::Describe(Engine::Fields& fields) {
    fields.Add("otherEffect", otherEffect).Tooltip("The effect that sets off the reaction, matched by asset name.");
    fields.Add("interaction", interaction);
    // Read only for DealDamageAndRemove; RemoveThisEffect ignores it.
    fields.Add("amount", amount).Tooltip("Damage dealt to the bearer by a damaging reaction.");
}

void StatusEffectConfig::Describe(Engine::Fields& fields) {
    fields.Add("effectName", effectName);
    fields.Add("icon", icon);
    fields.Add("duration", duration).Tooltip("Player attack turns in which the effect acts.");
    fields.Add("actions", actions);
    fields.Add("damageMultipliers", damageMultipliers);
    fields.Add("combos", combos);
}

} // namespace Kelmaro
