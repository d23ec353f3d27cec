#pragma once

namespace Kelmaro {

/// The screen the game is in.
enum class GameState {
    None = 0,
    MainMenu = 1,
    Gameplay = 2,
    GameOver = 3,
};

} // namespace Kelmaro
