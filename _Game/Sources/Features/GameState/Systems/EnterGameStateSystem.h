#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/GameState/Components/GameState.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

/// Base of the systems that act when the game enters one state; every SetState counts, also one to the same state.
class EnterGameStateSystem : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    EnterGameStateSystem(Contexts& contexts, GameState state);

protected:
    virtual void OnEnter(GameState previous) = 0;

    GameState _state;
    Contexts& _contexts;

private:
    bool Filter(MetaEntity entity) const final;
    void Execute(std::span<const MetaEntity> entities) final;
};

/// Base of the systems that act when the game leaves one state.
class ExitGameStateSystem : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    ExitGameStateSystem(Contexts& contexts, GameState state);

protected:
    virtual void OnExit(GameState current) = 0;

    GameState _state;
    Contexts& _contexts;

private:
    bool Filter(MetaEntity entity) const final;
    void Execute(std::span<const MetaEntity> entities) final;
};

} // namespace Kelmaro
