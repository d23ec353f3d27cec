#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_KelmaroCommon/Scripts/Analytics/IAnalyticsProvider.h"

#include <optional>
#include <vector>

namespace Kelmaro::Common {

/// Passes every analytics call, in order, to each provider that the container knows.
class AnalyticsService {
public:
    /// The providers belong to the container that made the service, and so outlive it.
    explicit AnalyticsService(std::vector<IAnalyticsProvider*> providers);

    /// Skipped when there is no gender.
    void SetGender(const std::optional<std::string>& gender);
    /// Skipped before 1900.
    void SetBirthYear(int birthYear);
    void LogEvent(const std::string& evt);
    void LogEvent(const std::string& evt, const std::string& paramKey, const std::string& paramValue);
    void LogEvent(const std::string& evt, const std::string& paramKey, float paramValue);
    void LogEvent(const std::string& evt, const std::string& paramKey, int paramValue);
    void LogEvent(const std::string& evt, const Engine::Publisher::Values& parameters);
    void LogInAppPurchase(const std::string& evt, const std::string& transId, const std::string& productId,
                          double price, const std::string& currancyCode, const std::string& receipt,
                          const std::string& signature);
    void SetPlayerParameter(const std::string& key, const std::string& value, bool setOnce);
    void SetPlayerParameter(const std::string& key, int value, bool setOnce);
    void SetPlayerParameter(const std::string& key, float value, bool setOnce);
    void SetPlayerParameter(const std::string& key, bool value, bool setOnce);
    void NotifyApplicationFocus(bool hasFocus);
    void NotifyApplicationPause(bool pauseStatus);

private:
    template <class F>
    void ForEach(F call) {
        for (IAnalyticsProvider* provider : _providers) {
            call(*provider);
        }
    }

    std::vector<IAnalyticsProvider*> _providers;
};

/// Tells the analytics facade when the application gains or loses focus and when it pauses or resumes.
class AnalyticsApplicationEvents final : public Engine::Behaviour {
private:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    Engine::Injected<AnalyticsService> _analyticsService{this};
};

/// Binds the facade over every provider that is bound, made when the container starts.
void BindAnalyticsService(Engine::Container& container);

} // namespace Kelmaro::Common
