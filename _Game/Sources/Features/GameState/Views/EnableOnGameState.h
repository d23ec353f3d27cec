#pragma once

#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Kelmaro {

/// Shows an object in the listed game states and hides it in the others, optionally after a delay of game time.
class EnableOnGameState final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    Engine::Ref<Engine::GameObject> toEnable;
    std::vector<GameState> states;
    float delay = 0;

private:
    void OnDestroy() override;
    Engine::Task<> EnableLater();

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
