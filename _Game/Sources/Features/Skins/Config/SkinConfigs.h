#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Kelmaro {

/// How rare a skin is; each rarity has its own price.
enum class Rarity {
    Common = 0,
    Chest = 1,
    Epic = 2,
};

/// One look of the hero; its asset name names it in the settings and in console commands.
class Skin final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::GameObject> previewGraphics;
    Engine::Ref<Engine::GameObject> graphics;
    Rarity rarity = Rarity::Common;
    /// The skin unlocks on its last token; 1 or less unlocks on the first.
    int unlockTokens = 1;
};

/// The skins on offer, the one every player has, and what they cost.
class SkinsConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Soft currency, before the rarity's multiplier.
    int baseSkinPrice = 0;
    int skinRVDelayMinutes = 0;
    Engine::Ref<Skin> defaultSkin;
    std::vector<Engine::Ref<Skin>> skins;
};

} // namespace Kelmaro
