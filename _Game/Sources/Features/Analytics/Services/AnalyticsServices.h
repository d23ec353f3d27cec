#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Publisher/Analytics.h"
#include "_Game/Sources/Features/Analytics/Services/IAnalyticsService.h"

class Contexts;

namespace Kelmaro {

class DungeonService;

/// Sends the game's events to the publisher's layer, every mission event with the same default parameters, and
/// writes a debug line for each to the log.
class ZelkAnalyticsService final : public IAnalyticsService, public Engine::Injectable {
public:
    void OnGameStarted(const AnalyticsValues& values) override;
    void OnGameFinished(bool isWin, bool isAbandoned, const AnalyticsValues& values) override;
    void TrackCustomEvent(const std::string& eventName, const AnalyticsValues& additionalValues) override;
    void OnGameStep(const std::string& eventName, const AnalyticsValues& additionalValues) override;
    void OnFeatureUnlocked(const std::string& eventName, const std::string& featureType,
                           const AnalyticsValues& additionalValues) override;

    /// What every mission event says, read afresh from the present state.
    Engine::Publisher::Analytics::Mission CurrentMission() const;

private:
    Engine::Injected<Contexts> _contexts{this};
    /// The levels completed so far come from the dungeon's progress; without a dungeon service none are.
    Engine::InjectedList<DungeonService> _dungeonServices{this};
};

/// Analytics that go nowhere. No installer binds it.
class DummyAnalyticsService final : public IAnalyticsService {
public:
    void OnGameStarted(const AnalyticsValues& /*values*/) override {}
    void OnGameFinished(bool /*isWin*/, bool /*isAbandoned*/, const AnalyticsValues& /*values*/) override {}
    void TrackCustomEvent(const std::string& /*eventName*/, const AnalyticsValues& /*additionalValues*/) override {}
    void TrackCustomEvent(const std::string& /*eventName*/) {}
    void OnGameStep(const std::string& /*eventName*/, const AnalyticsValues& /*additionalValues*/) override {}
    void OnFeatureUnlocked(const std::string& /*eventName*/, const std::string& /*featureType*/,
                           const AnalyticsValues& /*additionalValues*/) override {}
};

/// Each entry as "[key, value]", with nothing between entries.
std::string JoinAnalyticsValues(const AnalyticsValues& values);

} // namespace Kelmaro
