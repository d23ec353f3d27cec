/*
 * Hands a sprite renderer from the scene to its Game entity once that entity exists, which puts it
 * in the group that FadeDungeonAfterVacuumSystem walks.
 */
#include "_Game/Sources/Features/Dungeon/Views/AddMiniGameSpriteRendererComponent.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

void AddMiniGameSpriteRendererComponent::Describe(Engine::Fields& fields) {
    fields.Add("renderer", renderer).Required().Tooltip("The artwork that fades with the sling phase.");
}

void AddMiniGameSpriteRendererComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().ReplaceMiniGameSpriteRenderer(renderer);
}

// Nothing to undo: the component sits on the entity that is going away.
void AddMiniGameSpriteRendererComponent::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {}

} // namespace Kelmaro
