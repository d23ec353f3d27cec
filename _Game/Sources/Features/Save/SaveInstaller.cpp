/*
 * Binds SaveService in the container it is given, so that injected code can obtain it.
 */
#include "_Game/Sources/Features/Save/SaveInstaller.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Save/Services/SaveService.h"

namespace Kelmaro {

void SaveInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<SaveService>();
}

} // namespace Kelmaro
