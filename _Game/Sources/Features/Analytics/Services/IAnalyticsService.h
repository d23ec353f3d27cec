#pragma once

#include "Engine/Publisher/PublisherValues.h"

#include <string>

namespace Kelmaro {

/// Named values that go with an analytics event, in the order given.
using AnalyticsValues = Engine::Publisher::Values;

/// The game's analytics events: its levels as missions, and unlocked features.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void OnGameStarted(const AnalyticsValues& values) = 0;
    virtual void OnGameFinished(bool isWin, bool isAbandoned, const AnalyticsValues& values) = 0;
    virtual void TrackCustomEvent(const std::string& eventName, const AnalyticsValues& additionalValues) = 0;
    virtual void OnGameStep(const std::string& eventName, const AnalyticsValues& additionalValues) = 0;
    virtual void OnFeatureUnlocked(const std::string& eventName, const std::string& featureType,
                                   const AnalyticsValues& additionalValues) = 0;
};

} // namespace Kelmaro
