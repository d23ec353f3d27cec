/*
 * Groups the player's systems into one feature and binds its service. The spawn is added ahead of
 * the stats, which are written only to a player that already exists.
 */
#include "_Game/Sources/Features/Player/PlayerSystem.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Player/Services/PlayerService.h"
#include "_Game/Sources/Features/Player/Systems/PlayerAttackSystem.h"
#include "_Game/Sources/Features/Player/Systems/PlayerSystems.h"

namespace Kelmaro {

PlayerSystem::PlayerSystem(Contexts& contexts) : InjectableFeature("PlayerSystem") {
    Add<PlayerAttackSystem>(contexts);
    Add<SpawnPlayerSystem>(contexts);
    Add<InitPlayerStatsSystem>(contexts);
    Add<SetPlayerAttackSystem>(contexts);
}

void PlayerInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<PlayerService>();
}

} // namespace Kelmaro
