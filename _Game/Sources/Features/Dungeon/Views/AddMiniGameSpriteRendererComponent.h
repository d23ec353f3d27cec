#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Kelmaro {

/// Registers a piece of the board's artwork, so that it shows for the sling phase and fades out after it.
class AddMiniGameSpriteRendererComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;

    Engine::Ref<Engine::SpriteRenderer> renderer;
};

} // namespace Kelmaro
