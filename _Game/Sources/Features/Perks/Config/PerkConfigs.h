#pragma once

#include "Engine/Content/Asset.h"
#include "_Game/Sources/Features/Perks/Config/BoostType.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Kelmaro {

/// One kind of perk: what it boosts, and how the menus show it.
class PerkTypeConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    BoostType type = BoostType::HealthBoost;
    Engine::Ref<Engine::Sprite> iconUnlocked;
    /// `{0}` receives the perk's boost value.
    std::string description;
    /// `{0}` receives the perk's boost value.
    std::string valueFormat;
    std::string nameText;
};

/// One perk: its kind and amount. A perk is known by identity, so each is written once, in place, where it is granted.
class UpgradeLevel final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<PerkTypeConfig> typeConfig;
    /// Percent for the four percentage kinds, a count for free rerolls.
    float boostValue = 0;
    /// Soft currency, asked by the upgrade tree's buy button.
    int price = 0;
};

/// The perks that the upgrade tree shows.
class UpgradeTreeConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<UpgradeLevel>> tree;
};

} // namespace Kelmaro
