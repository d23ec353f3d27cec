#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyDealDamageRequestListener.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kelmaro {

/// Flashes a sprite at every damage request of the fight, healing included, and lets it fade out again.
class TakeDamageWidget final : public Engine::Behaviour,
                               public IGameObjectEntity,
                               public IAnyDealDamageRequestListener {
public:
    Engine::Ref<Engine::SpriteRenderer> takeDamageRenderer;
    float damageAlpha = 0.0f;
    /// Alpha lost per second of game time.
    float damageFalloutSpeed = 0.0f;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) override {}
    void OnAnyDealDamageRequest(GameEntity entity, GameEntity target, int amount) override;
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Kelmaro
