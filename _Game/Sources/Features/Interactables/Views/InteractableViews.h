#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IGatePausedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IGatePausedRemovedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IHitListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Engine {
class TweenAnimation;
}

namespace Kelmaro {

/// Makes its object's entity a bumper with the given speed factor.
class AddBumperComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    float velocityMultiplier = 1.0f;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void Describe(Engine::Fields& fields) override;
};

/// Makes its object's entity a gate that turns one into `multiplier`.
class AddGateMultiplierComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    int multiplier = 2;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void Describe(Engine::Fields& fields) override;
};

/// Plays the bumper's animation from the start at every hit.
class BumperBehaviour final : public Engine::Behaviour, public IGameObjectEntity, public IHitListener {
public:
    Engine::Ref<Engine::TweenAnimation> animation;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnHit(GameEntity entity) override;
    void Describe(Engine::Fields& fields) override;
};

/// Pauses the gate's animation while the gate is paused, and frees the gate at the next aim.
class GateViewBehaviour final : public Engine::Behaviour,
                                public IGameObjectEntity,
                                public IGatePausedListener,
                                public IGatePausedRemovedListener,
                                public IAnyCombatClockListener {
public:
    Engine::Ref<Engine::TweenAnimation> tweenAnim;
    bool permanentStop = true;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnGatePaused(GameEntity entity) override;
    void OnGatePausedRemoved(GameEntity entity) override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;
    void Describe(Engine::Fields& fields) override;

private:
    GameEntity _entity;
};

/// Slides its object to and fro between two points, on game time.
class MovingBumper final : public Engine::Behaviour {
public:
    float speed = 1.2f;
    Engine::Vector3 pointA;
    Engine::Vector3 pointB;

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
};

/// Turns its object about a point, by `speed` degrees a second of game time.
class SpinningBumperScript final : public Engine::Behaviour {
public:
    float speed = 10.0f;
    Engine::Ref<Engine::Transform> point;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Kelmaro
