#pragma once

#include "Engine/Entities/IComponent.h"
#include "_Game/Sources/Features/GameState/Components/GameResult.h"
#include "_Game/Sources/Features/GameState/Components/GameState.h"
#include "_Game/Sources/Features/GameState/Components/GameSubState.h"

namespace Kelmaro {

/// Asks for the game result to change.
struct GameResultChangeRequestComponent final : Engine::Entities::IComponent {
    GameResult newResult = GameResult::None;
};

/// The result of the current level.
struct GameResultComponent final : Engine::Entities::IComponent {
    GameResult value = GameResult::None;
};

/// Asks for the game state to change.
struct GameStateChangeRequestComponent final : Engine::Entities::IComponent {
    GameState newState = GameState::None;
};

/// The game state and the one before it.
struct GameStateComponent final : Engine::Entities::IComponent {
    GameState current = GameState::None;
    GameState previous = GameState::None;
};

/// The game sub-state and the one before it.
struct GameSubStateComponent final : Engine::Entities::IComponent {
    GameSubState current = GameSubState::None;
    GameSubState previous = GameSubState::None;
};

} // namespace Kelmaro
