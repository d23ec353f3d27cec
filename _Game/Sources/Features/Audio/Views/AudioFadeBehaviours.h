#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Audio/Services/VolumeFade.h"
#include "_Game/Sources/Features/GameState/Components/GameState.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

/// Fades its object's audio source in from silence over a second when it starts.
class AudioFadeInBehaviour final : public Engine::Behaviour {
private:
    void Start() override;

    VolumeFade _fade;
};

/// Fades its object's audio source out over a second when the game enters one state.
class AudioFadeOutOnGameStateBehaviour final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    GameState state = GameState::None;

    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void Describe(Engine::Fields& fields) override;

private:
    void Init() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    MetaEntity _listener;
    VolumeFade _fade;
};

} // namespace Kelmaro
