#pragma once

namespace Kelmaro {

/// The kinds of permanent boost that perks give.
enum class BoostType {
    HealthBoost = 0,
    EnemyHealthDecrease = 1,
    GoldBoost = 2,
    AttackBoost = 3,
    FreeReroll = 4,
};

} // namespace Kelmaro
