#include "_Game/Sources/Features/Perks/Config/PerkConfigs.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Sprite.h"

namespace Kelmaro {

void PerkTypeConfig::Describe(Engine::Fields& fields) {
    // Content spells the class of an asset under "type", so the kind goes under a name of its own.
    fields.Add("boostType", type);
    fields.Add("iconUnlocked", iconUnlocked);
    fields.Add("description", description).Tooltip("Format text; {0} receives the perk's boost value.");
    fields.Add("valueFormat", valueFormat).Tooltip("Format text; {0} receives the perk's boost value.");
    fields.Add("nameText", nameText);
}

void UpgradeLevel::Describe(Engine::Fields& fields) {
    fields.Add("typeConfig", typeConfig).Required();
    fields.Add("boostValue", boostValue).Tooltip("Percent, or a count of free rerolls.");
    fields.Add("price", price).AtLeast(0).Tooltip("Soft currency.");
}

void UpgradeTreeConfig::Describe(Engine::Fields& fields) {
    fields.Add("tree", tree).Required();
}

} // namespace Kelmaro
