#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyVacuumGameCurrencyCollectedListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyVacuumSoftCurrencyCollectedListener.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Kelmaro {

class MoveParticlesByMagnet;

/// Sends a flight of coin particles from where currency was collected to the label that counts it, one particle
/// for each unit.
class AddVacuumOnCollectComponent final : public Engine::Behaviour,
                                          public IGameObjectEntity,
                                          public IAnyVacuumSoftCurrencyCollectedListener,
                                          public IAnyVacuumGameCurrencyCollectedListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnAnyVacuumSoftCurrencyCollected(GameEntity entity, int value, Engine::Vector3 position) override;
    void OnAnyVacuumGameCurrencyCollected(GameEntity entity, int value, Engine::Vector3 position) override;

    Engine::Ref<MoveParticlesByMagnet> SoftCurrencyMoveParticles;
    Engine::Ref<MoveParticlesByMagnet> GameCurrencyMoveParticles;

private:
    void Fly(const Engine::Ref<MoveParticlesByMagnet>& particles, const Engine::Ref<Engine::Transform>& label,
             Engine::Vector3 from, int value);

    /// The contexts outlive every scene object, so this never dangles.
    Contexts* _contexts = nullptr;
    Engine::Ref<Engine::Camera> _camera;
};

/// Names its object as the point where the vacuum lets things out.
class AddVacuumOutputComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
};

} // namespace Kelmaro
