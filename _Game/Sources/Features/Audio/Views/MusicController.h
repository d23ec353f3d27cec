#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/GameState/Components/GameState.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

class AudioService;
class PoolableSound;

/// Fades the background music in when the game enters one of its play states and out in one of its stop states.
class MusicController final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    std::vector<GameState> playStates{GameState::MainMenu};
    std::vector<GameState> stopStates{GameState::Gameplay};
    float fadeDuration = 1;
    float volume = 1;
    Engine::Ref<Engine::AudioClip> musicClip;

    void Play();
    void Stop();
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    /// The music sound while it plays.
    Engine::Ref<PoolableSound> music() const { return _poolableSound; }

    void Describe(Engine::Fields& fields) override;

private:
    void Init() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<AudioService> _audioService{this};
    MetaEntity _listener;
    Engine::Ref<PoolableSound> _poolableSound;
};

} // namespace Kelmaro
