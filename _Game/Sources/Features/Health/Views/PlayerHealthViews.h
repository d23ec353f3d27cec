#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyHealthListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <type_traits>

class Contexts;

namespace Engine {
class Image;
class Text;
class TweenAnimation;
} // namespace Engine

namespace Kelmaro {

class PlayerConfig;

/// Holds a screen view's listeners on a Game entity of the present run. The reset of the Game context at the end of a
/// run ends that entity with every listener on it, so the view asks again at the start of each run and gets a new one.
class RunListenerEntity {
public:
    /// The entity of the present run; `made` tells whether it is new, and so still needs the view's listeners.
    GameEntity Get(Contexts& contexts, bool& made);
    /// Ends the entity, unless the reset has done so already.
    void End();

private:
    GameEntity _entity;
};

/// A screen view that hears the game state for as long as it lives, on a Meta entity of its own.
class GameStateView : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Init() override;

protected:
    void OnDestroy() override;

    /// Adds the view, as that kind of listener, to the present run's listener entity when that entity is new, as
    /// `ListenThisRun(&GameEntity::AddAnyHealthListener, this)`; true when it was.
    template <class Listener>
    bool ListenThisRun(void (GameEntity::*add)(Engine::Ref<Listener>) const, std::type_identity_t<Listener>* view) {
        bool made = false;
        const GameEntity listener = _runListener.Get(*_contexts, made);
        if (made) {
            (listener.*add)(Engine::Ref<Listener>(view));
        }
        return made;
    }

    Engine::Injected<Contexts> _contexts{this};
    MetaEntity _stateListener;
    RunListenerEntity _runListener;
};

/// The player's health bar on the screen, with a warning that plays while health is at or below a third.
class PlayerHealthBar final : public GameStateView, public IAnyHealthListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyHealth(GameEntity entity, int value) override;

    Engine::Ref<Engine::Image> fillImage;
    Engine::Gradient gradient;
    Engine::Ref<Engine::Text> textHint;

private:
    void Fill(float fraction);

    Engine::Ref<Engine::TweenAnimation> _lowHPAnim;
    Engine::Injected<PlayerConfig> _playerConfig{this};
};

/// The damage the player has taken so far, out of the player's greatest health.
class PlayerHealthLabel final : public GameStateView, public IAnyHealthListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyHealth(GameEntity entity, int value) override;

private:
    void Listen();

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::TweenAnimation> _animation;
};

/// The player's health as a number on the screen.
class PlayerHealthWidget final : public GameStateView, public IAnyHealthListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyHealth(GameEntity entity, int value) override;

    Engine::Ref<Engine::Text> text;

private:
    void Show();
};

/// Names its own object as the place that damage particles come from.
class AddDamageParticleEmitterBehaviour final : public Engine::Behaviour {
public:
    void Init() override;

private:
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
