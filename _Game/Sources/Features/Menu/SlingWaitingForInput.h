#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Kelmaro {

/// The hint to throw: it fades in when the sling has waited a while for the player, and goes at once otherwise.
class SlingWaitingForInput final : public Engine::Behaviour,
                                   public IAnyGameStateListener,
                                   public IAnyCombatClockListener {
public:
    /// Seconds of the sling phase without a throw before the hint shows.
    static constexpr float WaitBeforeHint = 4;
    static constexpr float FadeInSeconds = 0.25f;

    void Awake() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

private:
    void OnDestroy() override;
    void ListenToTheClock();

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Tween _fade;
    MetaEntity _stateListener;
    GameEntity _clockListener;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
