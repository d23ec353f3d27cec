#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/ICollectedListener.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelmaro {

/// Shrinks a collected pick-up away, with its particles, and removes it once they have played.
class PickupAnimationView final : public Engine::Behaviour, public IGameObjectEntity, public ICollectedListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;
    void OnCollected(GameEntity entity) override;

    /// Removes the pick-up's object.
    void Destroy();

    Engine::Ref<Engine::ParticleSystem> particleSystem;
    /// Seconds of game time from the pick-up to the removal.
    float duration = 0.5f;

    static constexpr float ShrinkSeconds = 0.1f;
};

} // namespace Kelmaro
