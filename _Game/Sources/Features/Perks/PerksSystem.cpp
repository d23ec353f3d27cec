#include "_Game/Sources/Features/Perks/PerksSystem.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Perks/Systems/PerksSystems.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"

namespace Kelmaro {

PerksSystem::PerksSystem(Contexts& contexts) : InjectableFeature("PerksSystem") {
    // The live health refresh joins with the run's skill bonuses, and the enemies' health cut with the level
    // service and the enemies' configuration, which it reads. The arriving player's health joins with the player's
    // spawn: until then a player is placed by hand, with the health it is given.
    Add<LoadPerksLevelsSystem>(contexts);
    Add<SetFreeRerollsSystem>(contexts);
    Add<SavePerksLevelsSystem>(contexts);
}

void PerksInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<PerksService>();
    container.Bind<SimpleUpgradesService>();
}

} // namespace Kelmaro
