#pragma once

namespace Kelmaro {

/// One turn state of the fight; the numbers are stored, so they never change.
enum class CombatClockState {
    None = 0,             ///< No turn; never set during play.
    ShurikenSpin = 1,     ///< The sling waits for a throw.
    ShurikenFly = 2,      ///< Thrown shurikens are on the board.
    ItemPick = 3,         ///< The item shop is open.
    PlayerAttack = 4,     ///< The player character attacks.
    EnemyKilledCheck = 5, ///< The wave is tested for live enemies.
    EnemyAttack = 6,      ///< The enemies attack, one after the other.
    EnemyMove = 7,        ///< The enemies move, one after the other.
    PlayerRun = 8,        ///< Between waves and stages.
    PerkPick = 9,         ///< Declared; never entered.
};

} // namespace Kelmaro
