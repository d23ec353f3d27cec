#include "_Game/Sources/Features/Ads/Services/AdServices.h"

#include "Engine/Publisher/Ads.h"

namespace Kelmaro {

bool ZelkAdService::IsRewardedAvailable() {
    return Engine::Publisher::Ads::IsRewardedReady();
}

void ZelkAdService::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
    // Whether an ad could be shown is not looked at: without one the caller's button simply stays as it was.
    Engine::Publisher::Ads::TryShowRewarded(
        placement, [callback] { callback(true); }, [callback] { callback(false); });
}

void DummyAdService::ShowRewarded(const std::string& /*placement*/, std::function<void(bool)> callback) {
    callback(true);
}

} // namespace Kelmaro
