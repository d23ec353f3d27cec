#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

/// Pauses and resumes the game: the Paused flag changes at once, and the time scale follows within 0.2 s. A pause
/// ends when the game leaves gameplay.
class PauseService final : public Engine::Injectable, public IAnyGameStateListener {
public:
    static constexpr float PauseTweenSeconds = 0.2f;

    /// Builds both time-scale animations, stopped, on real time and kept for replaying.
    void Init() override;

    bool IsPaused() const;
    void SetPause(bool value);
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

private:
    Engine::Injected<Contexts> _contexts{this};
    MetaEntity _stateListener;
    Engine::Tween _pauseTween;
    Engine::Tween _unpauseTween;
};

/// Binds the pause service, made at once.
class PauseInstaller final : public Engine::Asset, public Engine::IInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

} // namespace Kelmaro
