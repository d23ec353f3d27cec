#pragma once

namespace Kelmaro {

/// The panel shown over gameplay.
enum class GameSubState {
    None = 0,
    InfoPopup = 1,
    ItemPick = 2,
    Revive = 3,
};

} // namespace Kelmaro
