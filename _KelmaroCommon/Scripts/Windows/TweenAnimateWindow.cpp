#include "_KelmaroCommon/Scripts/Windows/TweenAnimateWindow.h"

#include "Engine/Tweens/Tweens.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro::Common::GUI {

void TweenAnimateWindow::Describe(Fields& fields) {
    fields.Add("OnOpenTweenId", OnOpenTweenId);
    fields.Add("OnClosedTweenId", OnClosedTweenId);
}

void TweenAnimateWindow::Init() {
    const Ref<Window> window = Window::Around(*this);
    window->Opened().Add(this, [this](Window&) {
        if (!OnOpenTweenId.empty()) {
            Tweens::RestartById(OnOpenTweenId);
        }
    });
    window->Closed().Add(this, [this](Window&) {
        if (!OnClosedTweenId.empty()) {
            Tweens::PlayById(OnClosedTweenId);
        }
    });
}

} // namespace Kelmaro::Common::GUI
