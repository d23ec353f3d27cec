#pragma once

#include <functional>
#include <string>

namespace Kelmaro {

/// Rewarded ads as the game sees them: whether one can be shown, and a show that reports a reward or a close.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual bool IsRewardedAvailable() = 0;
    /// The callback gets true when the player earned the reward and false when the ad closed.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) = 0;
};

} // namespace Kelmaro
