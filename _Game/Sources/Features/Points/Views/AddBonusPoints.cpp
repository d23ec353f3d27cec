/*
 * Writes a zeroed bonus when the entity is created, with the same four values that
 * ResetBonusPointsSystem puts back later, so the two calls belong together.
 */
#include "_Game/Sources/Features/Points/Views/AddBonusPoints.h"

#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

void AddBonusPoints::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().ReplaceBonusPoints(0, false, 0, false);
}

} // namespace Kelmaro
