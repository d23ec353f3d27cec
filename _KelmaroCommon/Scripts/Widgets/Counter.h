#pragma once

#include "Engine/Core/TimeSpan.h"
#include "Engine/Injection/Injected.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <functional>
#include <optional>

namespace Engine {
class Text;
}

namespace Kelmaro::Common {
class LocalizationService;
}

namespace Kelmaro::Common::GUI {

/// Shows the time left until a moment in its label, in at most a few units ("1d5h", "3m07s"), between a prefix and a
/// suffix, refreshing itself at a steady rate while it runs and turning itself off when the moment comes.
class Counter : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void Set(DateTime point, bool turnOn);
    /// Refreshes every `_updateRate` seconds of game time from now on; `finished` is called when the moment comes.
    void On(std::function<void()> finished);
    void Off();
    /// Replaces only the affixes given.
    void OverrideAffixes(std::optional<std::string> prefix, std::optional<std::string> suffix);
    void UpdateField(bool forceUpdate = false);
    /// The time left. When none is, turns the counter off, calls `finished` and returns zero.
    virtual TimeSpan UpdateCouter();

    DateTime TimePoint() const { return _timePoint; }
    bool IsRunning() const { return _isRunning; }
    /// The units of a span as the counter writes them.
    std::string TimeText(TimeSpan remaining) const;

    std::string _daysFormat = "{0}d";
    std::string _hoursFormat = "{0}h";
    std::string _minutesFormat = "{0}m";
    std::string _secondsFormat = "{0:00}s";
    std::string _millisecondsFormat;
    float _updateRate = 1;
    int _significantDigits = 2;
    std::string _prefix;
    std::string _suffix;
    bool _useLocalization = true;
    Ref<Text> _counterLabel;

protected:
    void Start() override;

private:
    void TakeLabel();
    std::string Affix(const std::string& value);

    DateTime _timePoint;
    bool _isRunning = false;
    std::function<void()> _finished;
    Routine _refresh;
    Injected<LocalizationService> _service{this};
};

} // namespace Kelmaro::Common::GUI
