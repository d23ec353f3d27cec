#pragma once

#include "Engine/Content/Asset.h"
#include "_Game/Sources/Features/Items/Config/SkillType.h"

#include <string>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Kelmaro {

/// The effect of an item: its kind and its amount.
class SkillConfig : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    SkillType skillType = SkillType::None;
    Engine::Ref<Engine::GameObject> skillSourceEffect;
    std::string description;
    float bonus = 0.0f;
};

/// The effect of an item that raises the maximum health, and may heal as well.
class MaxHealthSkillConfig final : public SkillConfig {
public:
    void Describe(Engine::Fields& fields) override;

    bool raiseCurrentHealth = false;
};

/// One item that the item pick can offer: its look, its effect and its price.
class ItemConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;

    /// The price of the copy after `level` bought ones.
    int PriceAt(int level) const { return basePrice + level * pricePerTier; }

    std::string displayName;
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Ref<SkillConfig> skillConfig;
    std::string itemDescription;
    int basePrice = 0;
    int pricePerTier = 0;
    bool limitedAmount = false;
    int maxAmount = 0;
};

} // namespace Kelmaro
