/*
 * Makes code that injects IAdService, such as the reward buttons, receive the publisher-backed
 * ZelkAdService.
 */
#include "_Game/Sources/Features/Ads/AdsInstaller.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Ads/Services/AdServices.h"

namespace Kelmaro {

void AdsInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<IAdService, ZelkAdService>();
}

} // namespace Kelmaro
