/*
 * Publishes the fields of a skin and of the skin settings to the engine's reflection, each under
 * its member's name with its limits and tooltips.
 */
#include "_Game/Sources/Features/Skins/Config/SkinConfigs.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"

namespace Kelmaro {

void Skin::Describe(Engine::Fields& fields) {
    fields.Add("previewGraphics", previewGraphics).Tooltip("The look in the menus; may be empty.");
    fields.Add("graphics", graphics).Tooltip("The look the hero wears.");
    fields.Add("rarity", rarity);
    fields.Add("unlockTokens", unlockTokens).Tooltip("Tokens needed to unlock it; 1 or less unlocks on the first.");
}

void SkinsConfig::Describe(Engine::Fields& fields) {
    // The price code caps only the top of a cost, so the lower end rests on this bound.
    fields.Add("baseSkinPrice", baseSkinPrice).AtLeast(0).Tooltip("Soft currency; each rarity multiplies it.");
    fields.Add("skinRVDelayMinutes", skinRVDelayMinutes).AtLeast(0);
    fields.Add("defaultSkin", defaultSkin).Tooltip("The skin every player has from the start.");
    fields.Add("skins", skins);
}

} // namespace Kelmaro
