/*
 * Fans each analytics call out to a fixed list of providers, in list order and on the caller's
 * thread. The public methods go through ForEach, which holds the only loop; SetGender and
 * SetBirthYear first drop values that carry no information. AnalyticsApplicationEvents feeds
 * application focus and pause changes into the same path. BindAnalyticsService tells the container
 * how to gather the providers and build the service.
 */
#include "_KelmaroCommon/Scripts/Analytics/AnalyticsService.h"

#include "Engine/Injection/Container.h"

namespace Kelmaro::Common {

AnalyticsService::AnalyticsService(std::vector<IAnalyticsProvider*> providers) : _providers(std::move(providers)) {}

void AnalyticsService::SetGender(const std::optional<std::string>& gender) {
    // The empty optional is tested first, so the value is read only when there is one. An empty
    // string counts as no gender too.
    if (!gender || gender->empty()) {
        return;
    }
    ForEach([&](IAnalyticsProvider& provider) { provider.SetGender(*gender); });
}

void AnalyticsService::SetBirthYear(int birthYear) {
    // 1899 and an unset 0 are dropped, 1900 is passed on; there is no upper limit.
    if (birthYear < 1900) {
        return;
    }
    ForEach([&](IAnalyticsProvider& provider) { provider.SetBirthYear(birthYear); });
}

void AnalyticsService::LogEvent(const std::string& evt) {
    ForEach([&](IAnalyticsProvider& provider) { provider.LogEvent(evt); });
}

void AnalyticsService::LogEvent(const std::string& evt, const std::string& paramKey, const std::string& paramValue) {
    ForEach([&](IAnalyticsProvider& provider) { provider.LogEvent(evt, paramKey, paramValue); });
}

// The value keeps its type on the way: a float here reaches the provider's float overload, not its
// text or int one.
void AnalyticsService::LogEvent(const std::string& evt, const std::string& paramKey, float paramValue) {
    ForEach([&](IAnalyticsProvider& provider) { provider.LogEvent(evt, paramKey, paramValue); });
}

void AnalyticsService::LogEvent(const std::string& evt, const std::string& paramKey, int paramValue) {
    ForEach([&](IAnalyticsProvider& provider) { provider.LogEvent(evt, paramKey, paramValue); });
}

void AnalyticsService::LogEvent(const std::string& evt, const Engine::Publisher::Values& parameters) {
    ForEach([&](IAnalyticsProvider& provider) { provider.LogEvent(evt, parameters); });
}

void AnalyticsService::LogInAppPurchase(const std::string& evt, const std::string& transId,
                                        const std::string& productId, double price, const std::string& currancyCode,
                                        const std::string& receipt, const std::string& signature) {
    // Passed on unchanged and in the same order. Most of the arguments are strings, so the
    // compiler would not notice two of them being swapped.
    ForEach([&](IAnalyticsProvider& provider) {
        provider.LogInAppPurchase(evt, transId, productId, price, currancyCode, receipt, signature);
    });
}

// Reaches the provider as SetPlayerProperty. The setOnce flag is neither read nor remembered here;
// honouring it is left to each provider.
void AnalyticsService::SetPlayerParameter(const std::string& key, const std::string& value, bool setOnce) {
    ForEach([&](IAnalyticsProvider& provider) { provider.SetPlayerProperty(key, value, setOnce); });
}

void AnalyticsService::SetPlayerParameter(const std::string& key, int value, bool setOnce) {
    ForEach([&](IAnalyticsProvider& provider) { provider.SetPlayerProperty(key, value, setOnce); });
}

void AnalyticsService::SetPlayerParameter(const std::string& key, float value, bool setOnce) {
    ForEach([&](IAnalyticsProvider& provider) { provider.SetPlayerProperty(key, value, setOnce); });
}

void AnalyticsService::SetPlayerParameter(const std::string& key, bool value, bool setOnce) {
    ForEach([&](IAnalyticsProvider& provider) { provider.SetPlayerProperty(key, value, setOnce); });
}

void AnalyticsService::NotifyApplicationFocus(bool hasFocus) {
    ForEach([&](IAnalyticsProvider& provider) { provider.NotifyApplicationFocus(hasFocus); });
}

void AnalyticsService::NotifyApplicationPause(bool pauseStatus) {
    ForEach([&](IAnalyticsProvider& provider) { provider.NotifyApplicationPause(pauseStatus); });
}

// The two flags run in opposite senses: true means the application came to the front here, but
// that it stopped in OnApplicationPause.
void AnalyticsApplicationEvents::OnApplicationFocus(bool hasFocus) {
    _analyticsService->NotifyApplicationFocus(hasFocus);
}

void AnalyticsApplicationEvents::OnApplicationPause(bool isPaused) {
    _analyticsService->NotifyApplicationPause(isPaused);
}

void BindAnalyticsService(Engine::Container& container) {
    container
        .BindFactory<AnalyticsService>([](Engine::Container& made) {
            // The list is taken once, when the service is made, and is not refreshed afterwards,
            // so a provider has to be bound before then to receive calls.
            return std::make_unique<AnalyticsService>(made.ResolveAll<IAnalyticsProvider>());
        })
        .AtOnce();
}

} // namespace Kelmaro::Common
