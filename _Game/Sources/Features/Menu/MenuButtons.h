#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class Button;
class TweenAnimation;
} // namespace Engine

namespace Kelmaro {

class GameStateService;

/// Switches the game to a state on a click; with the main menu as its state it is the end screen's way home.
class ChangeGameStateButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Button> button;
    GameState state = GameState::None;

private:
    void Awake() override;
    void OnClick();

    Engine::Injected<GameStateService> _gameStateService{this};
};

/// Banks the coins of the run on a click. It asks once for each end of a game, however fast the taps come: the
/// banking adds the run's coins at every request it meets.
class CollectRoundResourcesButton final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    bool _hasCollected = false;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Plays a tween animation when it first shows, and again from the start on each click of its button.
class PlayTweenOnButtonClick final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::TweenAnimation> animation;

private:
    void Awake() override;
    void OnEnable() override;
    void OnClick();

    bool _hasPlayed = false;
};

/// Wobbles a transform about its depth axis on each click of its button.
class ShakeTargetTransformOnClick final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Transform> targetTransform;

private:
    void Awake() override;
    void OnClick();

    Engine::Tween _shake;
};

} // namespace Kelmaro
