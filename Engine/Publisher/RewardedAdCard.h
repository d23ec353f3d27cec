#pragma once

#include "Engine/Scene/Behaviour.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Engine::Publisher {

/// The full-screen stand-in for a rewarded ad: a countdown and a close button, drawn over everything else.
class RewardedAdCard final : public Behaviour {
public:
    /// Builds the card on its own screen canvas, kept across scene loads, and starts its countdown now.
    static Ref<RewardedAdCard> Show(std::string placement, std::function<void()> onRewarded,
                                    std::function<void()> onClosed);

    /// Ends the ad as a press on its close button does.
    void Close();

    const std::string& placement() const { return _placement; }
    /// Real seconds left until the reward is earned; 0 once it is.
    float secondsLeft() const;

private:
    void Update() override;
    void ShowCountdown();

    std::string _placement;
    std::function<void()> _onRewarded;
    std::function<void()> _onClosed;
    float _shownAt = 0;
    int _shownSeconds = -1;
    bool _isClosed = false;
    Ref<Text> _countdown;
};

} // namespace Engine::Publisher
