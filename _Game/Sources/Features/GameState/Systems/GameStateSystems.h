#pragma once

#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

class GameStateService;

/// Puts the game in no state at once, and in the stored start state once start-up has ended.
class InitGameStateSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit InitGameStateSystem(Contexts& contexts);

    void Initialize() override;

private:
    void OnBootDone();

    Engine::Injected<Common::IStorageService> _storageService{this};
    Engine::Injected<GameStateService> _gameStateService{this};
};

/// Applies the requested game states, in the order in which they were asked for.
class GameStateRequestSystem final : public Engine::Entities::ReactiveSystem<InputEntity>, public Engine::Injectable {
public:
    explicit GameStateRequestSystem(Contexts& contexts);

private:
    bool Filter(InputEntity entity) const override { return entity.hasGameStateChangeRequest(); }
    void Execute(std::span<const InputEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<GameStateService> _gameStateService{this};
};

/// Applies the requested game results, in the order in which they were asked for.
class GameResultRequestSystem final : public Engine::Entities::ReactiveSystem<InputEntity>, public Engine::Injectable {
public:
    explicit GameResultRequestSystem(Contexts& contexts);

private:
    bool Filter(InputEntity entity) const override { return entity.hasGameResultChangeRequest(); }
    void Execute(std::span<const InputEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<GameStateService> _gameStateService{this};
};

/// Asks for the store to be written when a level has ended.
class SaveGameOnGameOverSystem final : public EnterGameStateSystem {
public:
    explicit SaveGameOnGameOverSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;
};

} // namespace Kelmaro
