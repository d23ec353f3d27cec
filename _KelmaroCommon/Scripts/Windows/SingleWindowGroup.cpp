#include "_KelmaroCommon/Scripts/Windows/SingleWindowGroup.h"

namespace Kelmaro::Common::GUI {

void SingleWindowGroup::Awake() {
    for (const Ref<Window>& window : GetComponentsInChildren<Window>()) {
        if (window->transform()->parent() == transform()) {
            _windows.push_back(window);
            window->Opened().Add(this, &SingleWindowGroup::CloseOthers);
        }
    }
}

void SingleWindowGroup::CloseOthers(Window& opened) {
    for (const Ref<Window>& window : _windows) {
        if (window && window != &opened) {
            window->Close();
        }
    }
}

} // namespace Kelmaro::Common::GUI
