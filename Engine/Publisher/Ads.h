#pragma once

#include "Engine/Publisher/PublisherValues.h"

#include <functional>
#include <string_view>

namespace Engine::Publisher::Ads {

/// How long a rewarded ad must stay on screen, in real seconds, before closing it earns the reward.
inline constexpr float RewardedSeconds = 3;

/// Whether a rewarded ad can be shown now. It is ready at start-up; tests and the console may say otherwise.
bool IsRewardedReady();
void SetRewardedReady(bool ready);

/// Puts a rewarded ad for the placement on screen. Once it is closed, `onRewarded` runs if it stayed its full time,
/// then `onClosed` runs in any case. False, and neither runs, when no ad is ready or one is already showing.
/// The reward description and the extra data are only logged.
bool TryShowRewarded(std::string_view placement, std::function<void()> onRewarded, std::function<void()> onClosed,
                     std::string_view rewardDescription = {}, const Values& extraData = {});

/// True while an ad is on screen.
bool IsShowing();

} // namespace Engine::Publisher::Ads
