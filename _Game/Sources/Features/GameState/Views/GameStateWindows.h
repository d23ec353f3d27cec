/*
 * Declares the behaviours that tie a Window to one value of the game state, the sub-state or the
 * result. The value to match is a public field that Describe exposes, and the window is looked up
 * on the same object in Start. Each behaviour is its own listener: Start registers it on Meta
 * entities it creates, the OnAny callbacks compare the new value with the field, and OnDestroy
 * removes those entities.
 */
#pragma once

#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameResultListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameSubStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

class Contexts;

namespace Kelmaro {

class GameStateService;

/// Opens its window when the game enters the state; leaving the state does not close it.
class GameStateWindow final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    // Compared with the current state in Start and at each change. It has to hold its final value
    // before Start, because that first check is not repeated.
    GameState state = GameState::None;

private:
    void Start() override;
    void OnDestroy() override;

    // Filled in Start before the listener is registered, since the callback uses it without a
    // check.
    Engine::Ref<Common::GUI::Window> _window;
    // Belongs to this behaviour alone: created in Start and destroyed in OnDestroy.
    MetaEntity _stateListener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Open while the game is in the sub-state, and closed when a new level begins.
class GameSubStateWindow final : public Engine::Behaviour,
                                 public IAnyGameSubStateListener,
                                 public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameSubState(MetaEntity entity, const GameSubState& current, const GameSubState& previous) override;
    // Serves only to close the window at the start of a level; opening is left to
    // OnAnyGameSubState.
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    // If left at None, the window opens whenever the sub-state becomes None and closes on the
    // others.
    GameSubState subState = GameSubState::None;

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Common::GUI::Window> _window;
    MetaEntity _subStateListener;
    // The second registration, kept apart from the sub-state one so that each has its own entity
    // to destroy.
    MetaEntity _stateListener;
    // Asked once, in Start, for the sub-state in force; later values come through the callback.
    Engine::Injected<GameStateService> _gameStateService{this};
    Engine::Injected<Contexts> _contexts{this};
};

/// Open while the level's result is the one it shows.
class GameResultWindow final : public Engine::Behaviour, public IAnyGameResultListener {
public:
    void Describe(Engine::Fields& fields) override;
    // Opens on a match and closes on any other value, so a result set back to None also closes a
    // Success or Failure window.
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;

    GameResult result = GameResult::None;

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Common::GUI::Window> _window;
    MetaEntity _resultListener;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
