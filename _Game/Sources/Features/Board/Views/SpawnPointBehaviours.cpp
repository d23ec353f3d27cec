/*
 * Carries settings made on scene objects over to their entities. Describe exposes the fields to
 * content, and OnEntityCreated writes them into a component once the object has its entity.
 */
#include "_Game/Sources/Features/Board/Views/SpawnPointBehaviours.h"

#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

void AddSpawnPointComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("characterType", characterType).Tooltip("Who stands here.");
}

void AddSpawnPointComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().ReplaceSpawnPoint(characterType);
}

void AddDustSpawnerComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("BallsToSpawn", BallsToSpawn).AtLeast(0);
    // This is the full size, not the half size: a width of 6 lets balls land up to 3 units to
    // either side.
    fields.Add("SpawnBoxSize", SpawnBoxSize)
        .Tooltip("World size of the box, centred on the object, that balls land in.");
    fields.Add("ResourceType", resourceType);
}

void AddDustSpawnerComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // AbsorbItemsSpawnSystem finds the entity through this component and reads the three values
    // when it scatters the balls.
    goe.Entity().ReplaceBallSpawner(BallsToSpawn, SpawnBoxSize, resourceType);
}

} // namespace Kelmaro
