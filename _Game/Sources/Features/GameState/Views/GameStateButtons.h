#pragma once

#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

namespace Kelmaro {

class GameStateService;

/// Asks for a game state on a click of the button on its object, unless the game is in it already.
class GameStateButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    GameState dstState = GameState::None;

private:
    void Awake() override;
    void OnClick();

    Engine::Injected<GameStateService> _gameStateService{this};
};

/// Ends the level at once with a win or a loss: a shortcut for trying out the end screens.
class GameResultButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    bool isSuccess = false;

private:
    void Awake() override;
    void OnClick();

    Engine::Injected<GameStateService> _gameStateService{this};
};

} // namespace Kelmaro
