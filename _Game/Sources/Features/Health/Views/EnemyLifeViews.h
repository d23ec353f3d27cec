#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IKilledListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

/// The puff of smoke that an enemy appears in.
class EnemySpawnAnimationWidget final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Play();

    Engine::Ref<Engine::Animator> smoke;
    /// Seconds of real time that the smoke shows.
    float animationDuration = 0.5f;

private:
    void Start() override;

    Engine::Tween _hide;
};

/// Keeps a new enemy's body hidden for a moment, then shows it in a puff of smoke.
class EnemySpawnBehaviour final : public Engine::Behaviour, public IGameObjectEntity {
public:
    /// Seconds of real time between the entity's making and the enemy's showing.
    static constexpr float SpawnDelay = 0.1f;

    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;

    Engine::Ref<Engine::GameObject> character;
    Engine::Ref<Engine::GameObject> shadow;
    Engine::Ref<EnemySpawnAnimationWidget> spawnAnimation;

private:
    void Awake() override;
    void Reveal();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Tween _reveal;
    Engine::Injected<Common::IObjectPoolService> _objectPoolService{this};
};

/// The smoke and the ghost that rises out of a killed enemy and fades.
class EnemyDeathAnimationWidget final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Play();
    void Reset();

    Engine::Ref<Engine::Animator> smoke;
    Engine::Ref<Engine::GameObject> ghost;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> ghostRenderers;
    /// Seconds that the ghost takes to rise and fade.
    float animationDuration = 1;
    float ghostFlyHeight = 1;
    float ghostStartY = 0;

private:
    void Start() override;
    void PlaceGhost(float t);

    Engine::Tween _rise;
    Engine::Tween _reset;
};

/// Hides a killed enemy's body, plays its death and gives its object back to the pool a few seconds later.
class EnemyDeathBehavior final : public Engine::Behaviour, public IGameObjectEntity, public IKilledListener {
public:
    /// Seconds of real time between the death and the release of the object.
    static constexpr float ReleaseDelay = 3;

    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
    void OnKilled(GameEntity entity) override;

    Engine::Ref<Engine::GameObject> character;
    Engine::Ref<Engine::GameObject> shadow;
    Engine::Ref<EnemyDeathAnimationWidget> deathAnimation;

private:
    void Awake() override;

    Engine::Ref<Engine::Animator> _animator;
    /// The bridged object that this view shows: the one that goes back to the pool.
    Engine::Ref<Engine::GameObject> _character;
    Engine::Tween _release;
    Engine::Injected<Common::IObjectPoolService> _objectPoolService{this};
};

} // namespace Kelmaro
