#include "_Game/Sources/Features/Interactables/SpawnQueueExtension.h"

#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"

#include <algorithm>

namespace Kelmaro::SpawnQueueExtension {

void AddToSpawnQueue(GameEntity entity, int parentID) {
    if (!entity.hasSpawnQueue()) {
        entity.ReplaceSpawnQueue({parentID});
        return;
    }
    // In place: no one listens for the queue, and a replacement would only copy it.
    entity.spawnQueue().value.push_back(parentID);
}

bool HasInSpawnQueue(GameEntity entity, int parentID) {
    return entity.hasSpawnQueue() &&
           std::ranges::find(entity.spawnQueue().value, parentID) != entity.spawnQueue().value.end();
}

} // namespace Kelmaro::SpawnQueueExtension
