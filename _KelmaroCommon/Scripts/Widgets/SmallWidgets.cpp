#include "_KelmaroCommon/Scripts/Widgets/SmallWidgets.h"

#include "Engine/Host/Application.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace Kelmaro::Common {

void OpenURL::Open(const std::string& url) {
    // The host hands the address to the platform as it stands; it never passes through a shell.
    Application::current().host().OpenUrl(url);
}

void OpenURL::RateUs(const std::string& id) {
    Open("market://details?id=" + id);
}

void StoperIndicator::Describe(Fields& fields) {
    fields.Add("_timerText", _timerText).Required();
}

void StoperIndicator::SetTime(DateTime targetTime) {
    SetTime(static_cast<int>(std::trunc(targetTime.SecondsSince(Time::utcNow()))));
}

void StoperIndicator::SetTime(int aCountdownInSeconds) {
    const int seconds = std::max(aCountdownInSeconds, 0);
    _minutes = seconds / 60 + 1;
    Show();
    _timerTask.Stop();
    Schedule(static_cast<float>(seconds % 60));
}

void StoperIndicator::Schedule(float seconds) {
    _timerTask = StartRoutine(*this, [](StoperIndicator& self, float wait) -> Task<> {
        co_await RealSeconds(wait);
        // The count ends at zero instead of running on into negative minutes.
        self._minutes = std::max(self._minutes - 1, 0);
        self.Show();
        if (self._minutes > 0) {
            self.Schedule(60);
        }
    }(*this, seconds));
}

void StoperIndicator::Show() {
    _timerText->text(Format(_minutes));
}

std::string StoperIndicator::Format(int minutes) {
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

} // namespace Kelmaro::Common

namespace Kelmaro::Common::GUI {

void OpenURLButton::Validate() {
    RequireComponent<Button>();
}

void OpenURLButton::Awake() {
    RequireComponent<Button>()->onClick.Add(this, [this] { OpenURL::Open(_url); });
}

} // namespace Kelmaro::Common::GUI
