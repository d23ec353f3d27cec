/*
 * Defines the contract between the analytics facade and a back end, together with an
 * implementation whose calls have no effect. AnalyticsService holds providers by pointer to the
 * interface and forwards to them one by one, so a provider sees the calls in the order they were
 * made. Every operation except the destructor is pure virtual: a new one added to the interface
 * must also be added to each concrete provider, the empty one included.
 */
#pragma once

#include "Engine/Publisher/PublisherValues.h"

#include <string>

namespace Kelmaro::Common {

/// One analytics back end that the facade passes its calls to.
class IAnalyticsProvider {
public:
    // Virtual so that a provider deleted through a pointer to this interface runs its own
    // destructor.
    virtual ~IAnalyticsProvider() = default;

    // AnalyticsService does not use it when forwarding; calls go to each provider whatever its id.
    virtual std::string Id() const = 0;
    virtual void SetGender(const std::string& gender) = 0;
    // What arrives from AnalyticsService is a year such as 1990, not a number of years lived, and
    // is never below 1900.
    virtual void SetBirthYear(int age) = 0;
    // A class that overrides only some of these overloads stays abstract, and the ones it declares
    // hide the rest when called through the derived type.
    virtual void LogEvent(const std::string& evt) = 0;
    virtual void LogEvent(const std::string& evt, const std::string& paramKey, const std::string& paramValue) = 0;
    virtual void LogEvent(const std::string& evt, const std::string& paramKey, float paramValue) = 0;
    virtual void LogEvent(const std::string& evt, const std::string& paramKey, int paramValue) = 0;
    virtual void LogEvent(const std::string& evt, const Engine::Publisher::Values& parameters) = 0;
    // The facade keeps no record of keys already set, so a provider has to apply setOnce itself.
    virtual void SetPlayerProperty(const std::string& key, const std::string& value, bool setOnce) = 0;
    virtual void SetPlayerProperty(const std::string& key, int value, bool setOnce) = 0;
    virtual void SetPlayerProperty(const std::string& key, float value, bool setOnce) = 0;
    virtual void SetPlayerProperty(const std::string& key, bool value, bool setOnce) = 0;
    virtual void LogInAppPurchase(const std::string& evt, const std::string& transId, const std::string& productId,
                                  double price, const std::string& currancyCode, const std::string& receipt,
                                  const std::string& signature) = 0;
    virtual void NotifyApplicationFocus(bool hasFocus) = 0;
    virtual void NotifyApplicationPause(bool pauseStatus) = 0;
};

/// A provider that does nothing; nothing binds it.
class EmptyAnalyticsProvider : public IAnalyticsProvider {
public:
    // The one method here with a result, and a constant one; the others ignore their arguments,
    // whose names are commented out to avoid unused-parameter warnings.
    std::string Id() const override { return "emptyProvider"; }
    void SetGender(const std::string& /*gender*/) override {}
    void SetBirthYear(int /*age*/) override {}
    void LogEvent(const std::string& /*evt*/) override {}
    void LogEvent(const std::string& /*evt*/, const std::string& /*paramKey*/,
                  const std::string& /*paramValue*/) override {}
    void LogEvent(const std::string& /*evt*/, const std::string& /*paramKey*/, float /*paramValue*/) override {}
    void LogEvent(const std::string& /*evt*/, const std::string& /*paramKey*/, int /*paramValue*/) override {}
    void LogEvent(const std::string& /*evt*/, const Engine::Publisher::Values& /*parameters*/) override {}
    void SetPlayerProperty(const std::string& /*key*/, const std::string& /*value*/, bool /*setOnce*/) override {}
    void SetPlayerProperty(const std::string& /*key*/, int /*value*/, bool /*setOnce*/) override {}
    void SetPlayerProperty(const std::string& /*key*/, float /*value*/, bool /*setOnce*/) override {}
    void SetPlayerProperty(const std::string& /*key*/, bool /*value*/, bool /*setOnce*/) override {}
    void LogInAppPurchase(const std::string& /*evt*/, const std::string& /*transId*/, const std::string& /*productId*/,
                          double /*price*/, const std::string& /*currancyCode*/, const std::string& /*receipt*/,
                          const std::string& /*signature*/) override {}
    void NotifyApplicationFocus(bool /*hasFocus*/) override {}
    void NotifyApplicationPause(bool /*pauseStatus*/) override {}
};

} // namespace Kelmaro::Common
