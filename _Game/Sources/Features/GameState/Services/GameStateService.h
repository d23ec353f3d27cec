#pragma once

#include "Engine/Entities/Group.h"
#include "_Game/Sources/Features/GameState/Components/GameResult.h"
#include "_Game/Sources/Features/GameState/Components/GameState.h"
#include "_Game/Sources/Features/GameState/Components/GameSubState.h"

class Contexts;
class MetaEntity;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// Reads and sets the game state, sub-state and result, and turns change requests into Input entities.
class GameStateService final {
public:
    /// The setting that names the state entered once start-up ends.
    static constexpr std::string_view StartingGameStateKey = "kel.startingGameState";

    GameStateService(Contexts& contexts, Common::IStorageService& storage);

    GameState CurrentState() const;
    GameState PreviousState() const;
    GameSubState CurrentSubState() const;
    GameResult CurrentGameResult() const;

    /// Replaces the state; the one in force before becomes `previous`, even when both are the same.
    void SetState(GameState newState);
    void SetSubState(GameSubState newState);
    void SetGameResult(GameResult result);

    void RequestStateChange(GameState newState);
    void RequestGameResultChange(GameResult newResult);
    void SetStartState(GameState newStartState);

private:
    Contexts& _contexts;
    Common::IStorageService& _storage;
    Engine::Entities::Group<MetaEntity>& _stateGroupCache;
    Engine::Entities::Group<MetaEntity>& _subStateGroupCache;
};

} // namespace Kelmaro
