/*
 * Assembles the enemy feature from its systems, added in the order spawn, move, attack, reward.
 */
#include "_Game/Sources/Features/Enemies/EnemySystem.h"

#include "_Game/Sources/Features/Enemies/Systems/EnemyRewardSystems.h"
#include "_Game/Sources/Features/Enemies/Systems/EnemyTurnSystems.h"
#include "_Game/Sources/Features/Enemies/Systems/SpawnEnemySystem.h"

namespace Kelmaro {

EnemySystem::EnemySystem(Contexts& contexts) : InjectableFeature("EnemySystem") {
    Add<SpawnEnemySystem>(contexts);
    Add<MoveEnemySystem>(contexts);
    Add<EnemyAttackSystem>(contexts);
    // Both reward systems react to the same killed enemies, and neither uses what the other
    // writes.
    Add<RewardCoinsOnEntityDeathSystem>(contexts);
    Add<RewardSlingAmmoOnEntityDeathSystem>(contexts);
}

} // namespace Kelmaro
