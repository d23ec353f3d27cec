/*
 * Makes TimerService available for injection by binding its type in the container it is given.
 */
#include "_Game/Sources/Features/Timer/TimerInstaller.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"

namespace Kelmaro {

void TimerInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<TimerService>();
}

} // namespace Kelmaro
