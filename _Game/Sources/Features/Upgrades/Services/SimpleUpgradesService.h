#pragma once

#include "Engine/Injection/Injected.h"

#include <span>

class Contexts;

namespace Kelmaro {

class SimpleUpgradesConfig;
struct SimpleUpgradeLevel;

/// The bonuses, next prices and fullness of the two flat upgrades, from their bought levels.
class SimpleUpgradesService final : public Engine::Injectable {
public:
    SimpleUpgradesService(Contexts& contexts, SimpleUpgradesConfig& config);

    int GetHealthBonus() const;
    int GetDamageBonus() const;
    /// The price of the next level; 0 once the table is fully bought.
    int GetHealthPrice() const;
    int GetDamagePrice() const;
    bool IsHealthMaxed() const;
    bool IsDamageMaxed() const;

private:
    int HealthLevel() const;
    int DamageLevel() const;

    Contexts& _contexts;
    SimpleUpgradesConfig& _config;
};

} // namespace Kelmaro
