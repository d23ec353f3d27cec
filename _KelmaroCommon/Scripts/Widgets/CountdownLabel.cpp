#include "_KelmaroCommon/Scripts/Widgets/CountdownLabel.h"

#include "Engine/Ui/Text.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro {

void CountdownLabel::Describe(Fields& fields) {
    fields.Add("format", format).Tooltip(R"(Units d, h/hh, m/mm, s/ss, f..., and quoted or \-escaped text)");
}

void CountdownLabel::Validate() {
    RequireComponent<Text>();
    // A format that cannot be written is found when the content loads, not when the count first shows.
    FormatTimeSpan({}, format);
}

void CountdownLabel::Awake() {
    LookUp();
}

void CountdownLabel::LookUp() {
    if (!_label) {
        _label = RequireComponent<Text>();
    }
    if (!_parentWindow) {
        _parentWindow = Common::GUI::Window::Around(*this);
    }
}

void CountdownLabel::SetTime(DateTime dateTime, std::function<void()> doneCallback) {
    _time = dateTime;
    _callback = std::move(doneCallback);
    LookUp();
    StopAllCoroutines();
    StartCoroutine(CountDown());
}

Task<> CountdownLabel::CountDown() {
    while (_time > Time::utcNow() && _parentWindow->IsActive()) {
        _label->text(FormatTimeSpan(TimeSpan::Between(Time::utcNow(), _time), format));
        co_await Seconds(0.25f);
    }
    if (_time <= Time::utcNow()) {
        // The last second would otherwise stay on the label after the moment has come.
        _label->text(FormatTimeSpan({}, format));
        if (const std::function<void()> callback = std::exchange(_callback, {})) {
            callback();
        }
    }
}

} // namespace Kelmaro
