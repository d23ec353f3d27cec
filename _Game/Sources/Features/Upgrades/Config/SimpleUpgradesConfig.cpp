/*
 * Lists the upgrade tables' fields for reflection, with prices held at zero or above; a row's
 * index is the level it describes, so row 0 applies before anything is bought.
 */
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void SimpleUpgradeLevel::Describe(Engine::Fields& fields) {
    fields.Add("bonus", bonus);
    fields.Add("price", price).AtLeast(0).Tooltip("Soft currency.");
}

void SimpleUpgradesConfig::Describe(Engine::Fields& fields) {
    fields.Add("health", health).Tooltip("Maximum-health bonus per level, level 0 first.");
    fields.Add("damage", damage).Tooltip("Base-damage bonus per level, level 0 first.");
}

} // namespace Kelmaro
