/*
 * Puts the skin systems into one feature, loading before saving, and tells the container how to
 * make the skin services.
 */
#include "_Game/Sources/Features/Skins/SkinSystems.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Skins/Services/SkinCommands.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Features/Skins/Systems/SkinStateSystems.h"

namespace Kelmaro {

SkinSystems::SkinSystems(Contexts& contexts) : InjectableFeature("Skin Systems") {
    Add<InitSkinsSystem>(contexts);
    Add<SaveCurrentSkinSystem>(contexts);
}

void SkinInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<SkinService>();
    // The constructor registers the commands, so waiting for a first use would leave the console
    // without them.
    container.Bind<SkinCommands>().AtOnce();
}

} // namespace Kelmaro
