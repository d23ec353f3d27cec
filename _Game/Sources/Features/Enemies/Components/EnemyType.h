#pragma once

namespace Kelmaro {

/// How an enemy attacks.
enum class EnemyType {
    Default = 0,
    Melee = 1,
    Ranged = 2,
};

} // namespace Kelmaro
