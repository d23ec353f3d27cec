/*
 * Puts a rewarded ad on screen, or refuses with a log line when none is ready or one is still up.
 * The ready flag and the last card shown live in one state per application. TryShowRewarded checks
 * both before it hands the callbacks to RewardedAdCard, which runs them on closing.
 */
#include "Engine/Publisher/Ads.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Publisher/RewardedAdCard.h"

namespace Engine::Publisher::Ads {

namespace {

struct AdState {
    bool isReady = true;
    Ref<RewardedAdCard> shown;
};

AdState& State() {
    return PerApplication<AdState>();
}

// Each piece brings its own leading space, so empty input adds nothing to the log line; "coins"
// with level 3 gives " for coins [level, 3]".
std::string Describe(std::string_view rewardDescription, const Values& extraData) {
    std::string text;
    if (!rewardDescription.empty()) {
        text += fmt::format(" for {}", rewardDescription);
    }
    for (const auto& [key, value] : extraData) {
        text += fmt::format(" [{}, {}]", key, ToText(value));
    }
    return text;
}

} // namespace

bool IsRewardedReady() {
    return State().isReady;
}

void SetRewardedReady(bool ready) {
    State().isReady = ready;
}

bool TryShowRewarded(std::string_view placement, std::function<void()> onRewarded, std::function<void()> onClosed,
                     std::string_view rewardDescription, const Values& extraData) {
    AdState& state = State();
    if (!state.isReady) {
        Log::Info("Rewarded ad \"{}\" not shown: none is ready", placement);
        return false;
    }
    if (IsShowing()) {
        Log::Info("Rewarded ad \"{}\" not shown: \"{}\" is still on screen", placement, state.shown->placement());
        return false;
    }
    Log::Info("Rewarded ad \"{}\" shown{}", placement, Describe(rewardDescription, extraData));
    state.shown = RewardedAdCard::Show(std::string(placement), std::move(onRewarded), std::move(onClosed));
    return true;
}

// The reference outlives the closing of the card, so a card being destroyed must count as gone.
bool IsShowing() {
    const Ref<RewardedAdCard>& shown = State().shown;
    return shown && !shown->gameObject()->isDestroying();
}

} // namespace Engine::Publisher::Ads
