/*
 * Assembles the resource feature from its systems and binds the services they share.
 */
#include "_Game/Sources/Features/Resources/ResourceSystems.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Resources/Services/ResourceConsoleCommands.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Resources/Systems/ResourceSystems.h"

namespace Kelmaro {

ResourceSystems::ResourceSystems(Contexts& contexts) : InjectableFeature("ResourceSystems") {
    Add<InitResourceSystem>(contexts);
    // Saving is added ahead of banking, so coins banked in one fixed step are written to the
    // settings store in the next.
    Add<SaveResourceSystem>(contexts);
    Add<AddRoundResourceSystem>(contexts);
    Add<CollectRoundResourceSystem>(contexts);
    Add<ResetRoundResourcesSystem>(contexts);
    Add<ResetRerollExpensesSystem>(contexts);
}

void ResourceInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<ResourceService>();
    // A command exists only once Init has registered it, so this binding can't wait for something
    // to ask for the object.
    container.Bind<ResourceConsoleCommands>().AtOnce();
}

} // namespace Kelmaro
