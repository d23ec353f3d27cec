#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnySpinningListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <vector>

class Contexts;

namespace Engine {
class Button;
class RectTransform;
class Rigidbody2D;
class ScrollView;
} // namespace Engine

namespace Kelmaro {

class PlayerConfig;
class TimerService;

/// Asks for a spin, once, while the fight waits for one.
class SpinButton final : public Engine::Behaviour, public IAnyGameStateListener, public IAnyCombatClockListener {
public:
    void Click();
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

private:
    void Init() override;
    void Awake() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<TimerService> _timer{this};
    Engine::Ref<Engine::Button> _button;
    MetaEntity _stateListener;
    GameEntity _clockListener;
};

/// One reel of symbols that scrolls round while the reels spin.
class SpinColumnView final : public Engine::Behaviour, public IAnySpinningListener, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnySpinning(GameEntity entity) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::RectTransform> content;
    /// Seconds of real time before this reel starts.
    float columnDelay = 0;
    std::vector<Engine::Ref<Engine::RectTransform>> items;
    std::vector<Engine::Vector2> startPositions;

private:
    void Init() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<TimerService> _timer{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    MetaEntity _stateListener;
    GameEntity _spinListener;
};

/// A board object that the vacuum can take in: its body, its colliders and its dust.
class AbsorbItemView final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}

    /// The dust that an absorbed item gives off.
    static constexpr float DustDensity = 100;

private:
    GameEntity _myEntity;
};

/// Lets its body take part in the simulation only during gameplay.
class StartRB2DSimulationOnGameplay final : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

private:
    void Init() override;
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
    MetaEntity _stateListener;
};

} // namespace Kelmaro
