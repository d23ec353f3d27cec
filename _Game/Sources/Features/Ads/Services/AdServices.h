#pragma once

#include "_Game/Sources/Features/Ads/Services/IAdService.h"

namespace Kelmaro {

/// The placements that the game shows rewarded ads for.
namespace AdPlacements {
inline constexpr const char* Revive = "Revive";
inline constexpr const char* DoubleReward = "Double reward";
} // namespace AdPlacements

/// Rewarded ads through the publisher's layer of the engine.
class ZelkAdService final : public IAdService {
public:
    bool IsRewardedAvailable() override;
    /// An ad that rewards and then closes calls back with true and then with false; when none can be shown, the
    /// callback is never called.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override;
};

/// Ads without ads: always available and granted at once. No installer binds it.
class DummyAdService final : public IAdService {
public:
    bool IsRewardedAvailable() override { return true; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override;
};

} // namespace Kelmaro
