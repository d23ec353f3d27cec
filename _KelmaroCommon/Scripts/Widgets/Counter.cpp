#include "_KelmaroCommon/Scripts/Widgets/Counter.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"

namespace Kelmaro::Common::GUI {

void Counter::Describe(Fields& fields) {
    fields.Add("_daysFormat", _daysFormat);
    fields.Add("_hoursFormat", _hoursFormat);
    fields.Add("_minutesFormat", _minutesFormat);
    fields.Add("_secondsFormat", _secondsFormat);
    fields.Add("_millisecondsFormat", _millisecondsFormat).Tooltip("Empty: milliseconds are never shown");
    fields.Add("_updateRate", _updateRate).Tooltip("Seconds of game time between refreshes");
    fields.Add("_significantDigits", _significantDigits).Tooltip("The most units shown");
    fields.Add("_prefix", _prefix).Tooltip("Before the time; a localization code when localized");
    fields.Add("_suffix", _suffix).Tooltip("After the time; a localization code when localized");
    fields.Add("_useLocalization", _useLocalization);
    fields.Add("_counterLabel", _counterLabel).Tooltip("The text on the counter's own object when left empty");
}

void Counter::Validate() {
    if (!(_updateRate > 0)) {
        throw Error("The counter {} refreshes every {} seconds; give it a positive _updateRate.", name(), _updateRate);
    }
    if (_significantDigits < 1) {
        throw Error("The counter {} shows {} units; give it a _significantDigits of at least 1.", name(),
                    _significantDigits);
    }
    if (!_counterLabel && !GetComponent<Text>()) {
        throw Error("The counter {} has no Text to show the time in; add one to its object.", name());
    }
}

void Counter::Start() {
    TakeLabel();
}

void Counter::TakeLabel() {
    if (!_counterLabel) {
        _counterLabel = RequireComponent<Text>();
    }
    _counterLabel->text("");
}

void Counter::Set(DateTime point, bool turnOn) {
    TakeLabel();
    _timePoint = point;
    UpdateField(true);
    if (turnOn) {
        On({});
    }
}

void Counter::On(std::function<void()> finished) {
    _finished = std::move(finished);
    _isRunning = true;
    _refresh.Stop();
    _refresh = InvokeRepeating([this] { UpdateField(); }, _updateRate, _updateRate);
}

void Counter::Off() {
    _isRunning = false;
    _refresh.Stop();
    if (_counterLabel) {
        _counterLabel->text("");
    }
}

void Counter::OverrideAffixes(std::optional<std::string> prefix, std::optional<std::string> suffix) {
    if (prefix) {
        _prefix = std::move(*prefix);
    }
    if (suffix) {
        _suffix = std::move(*suffix);
    }
}

TimeSpan Counter::UpdateCouter() {
    const TimeSpan remaining = TimeSpan::Between(Time::utcNow(), _timePoint);
    if (remaining.TotalSeconds() <= 0) {
        Off();
        // Kept while it runs, since it may set the counter again and hand it a new one.
        if (const std::function<void()> finished = _finished) {
            finished();
        }
        return {};
    }
    return remaining;
}

void Counter::UpdateField(bool forceUpdate) {
    const TimeSpan remaining = UpdateCouter();
    if (remaining.ticks <= 0) {
        return;
    }
    if (!forceUpdate && !gameObject()->activeInHierarchy()) {
        return;
    }
    _counterLabel->text(Format("{0} {1}{2}", Affix(_prefix), TimeText(remaining), Affix(_suffix)));
}

std::string Counter::Affix(const std::string& value) {
    return _useLocalization ? _service->GetLocalizedText(value) : value;
}

std::string Counter::TimeText(TimeSpan remaining) const {
    std::string text;
    int written = 0;
    const auto write = [&](const std::string& format, int64_t value) {
        text += Format(format, value);
        ++written;
    };
    if (remaining.Days() > 0) {
        write(_daysFormat, remaining.Days());
        if (written < _significantDigits) {
            write(_hoursFormat, remaining.Hours());
        }
    } else if (remaining.Hours() > 0) {
        write(_hoursFormat, remaining.Hours());
    }
    if (written < _significantDigits && (written > 0 || remaining.Minutes() > 0)) {
        write(_minutesFormat, remaining.Minutes());
    }
    if (written < _significantDigits && (written > 0 || remaining.Seconds() > 0)) {
        write(_secondsFormat, remaining.Seconds());
    }
    if (written < _significantDigits) {
        text += Format(_millisecondsFormat, remaining.Milliseconds());
    }
    return text;
}

} // namespace Kelmaro::Common::GUI
