/*
 * Assembles the perk feature: the constructor adds its systems in a fixed order, and the installer
 * registers the services with the container.
 */
#include "_Game/Sources/Features/Perks/PerksSystem.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Perks/Systems/PerkHealthSystems.h"
#include "_Game/Sources/Features/Perks/Systems/PerksSystems.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"

namespace Kelmaro {

// Loading comes first and saving last, with the health and reroll systems between them, so a
// system that needs the loaded levels belongs after the first line.
PerksSystem::PerksSystem(Contexts& contexts) : InjectableFeature("PerksSystem") {
    Add<LoadPerksLevelsSystem>(contexts);
    Add<UpgradeHealthSystem>(contexts);
    Add<SetPlayerMaxHealthSystem>(contexts);
    Add<DecreaseEnemyHealthUpgradeSystem>(contexts);
    Add<SetFreeRerollsSystem>(contexts);
    Add<SavePerksLevelsSystem>(contexts);
}

void PerksInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<PerksService>();
    container.Bind<SimpleUpgradesService>();
}

} // namespace Kelmaro
