/*
 * Names the editable fields of items and their effects for the engine's reflection, with tooltips
 * and lower bounds, and refuses a MaxHealth item whose effect lacks the class that says whether it
 * also heals.
 */
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"

namespace Kelmaro {

void SkillConfig::Describe(Engine::Fields& fields) {
    fields.Add("skillType", skillType).Tooltip("What the item does.");
    fields.Add("skillSourceEffect", skillSourceEffect).Tooltip("Shown at the hero when a heal or more health lands.");
    fields.Add("description", description).Tooltip("The offer's text.");
    fields.Add("bonus", bonus).Tooltip("The effect's amount; its meaning depends on the kind.");
}

void MaxHealthSkillConfig::Describe(Engine::Fields& fields) {
    // The base fields are registered here too; without this call the kind, amount and text of such
    // an effect would be left out.
    SkillConfig::Describe(fields);
    fields.Add("raiseCurrentHealth", raiseCurrentHealth).Tooltip("The added health is healed at once as well.");
}

void ItemConfig::Describe(Engine::Fields& fields) {
    fields.Add("displayName", displayName);
    fields.Add("sprite", sprite);
    fields.Add("skillConfig", skillConfig).Tooltip("The effect; every offered item needs one.");
    fields.Add("itemDescription", itemDescription).Tooltip("The offer's text when the item has no effect.");
    // With a base of 50 and 20 per tier, the third copy costs 50 + 2 * 20 = 90.
    fields.Add("basePrice", basePrice).AtLeast(0);
    fields.Add("pricePerTier", pricePerTier).AtLeast(0).Tooltip("Added to the price for every copy bought.");
    fields.Add("limitedAmount", limitedAmount).Tooltip("The offer shows how many copies are bought.");
    fields.Add("maxAmount", maxAmount).AtLeast(0).Tooltip("The most copies offered in one run, when limited.");
}

// An item with no effect passes, since the first test fails before the kind is read.
void ItemConfig::Validate() {
    // The raise of maximum health reads whether it heals as well.
    if (skillConfig && skillConfig->skillType == SkillType::MaxHealth &&
        !dynamic_cast<MaxHealthSkillConfig*>(skillConfig.get())) {
        throw Engine::Error("expected \"skillConfig\" of a MaxHealth item to be a MaxHealthSkillConfig");
    }
}

} // namespace Kelmaro
