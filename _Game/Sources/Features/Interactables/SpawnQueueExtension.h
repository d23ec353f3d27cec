#pragma once

#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro::SpawnQueueExtension {

/// Notes that the entity descends from the gate with this id, which will then not multiply it.
void AddToSpawnQueue(GameEntity entity, int parentID);
bool HasInSpawnQueue(GameEntity entity, int parentID);

} // namespace Kelmaro::SpawnQueueExtension
