#pragma once

#include "Engine/Content/Asset.h"

#include <vector>

namespace Kelmaro {

/// One level of a flat upgrade: what it adds and what it costs.
struct SimpleUpgradeLevel {
    void Describe(Engine::Fields& fields);

    int bonus = 0;
    /// Soft currency.
    int price = 0;
};

/// The two flat upgrades, each bought level by level from the first.
class SimpleUpgradesConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<SimpleUpgradeLevel> health;
    std::vector<SimpleUpgradeLevel> damage;
};

} // namespace Kelmaro
