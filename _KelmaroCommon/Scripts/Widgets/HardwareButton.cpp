#include "_KelmaroCommon/Scripts/Widgets/HardwareButton.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro::Common {

namespace {

struct BackKeyState {
    bool isActive = true;
    bool pressed = false;
    /// The enabled handlers, oldest first.
    std::vector<Ref<HardwareButton>> enabled;
};

} // namespace

bool& HardwareButton::IsActive() {
    return PerApplication<BackKeyState>().isActive;
}

bool& HardwareButton::pressed() {
    return PerApplication<BackKeyState>().pressed;
}

void HardwareButton::Describe(Fields& fields) {
    fields.Add("_buttonKeycode", _buttonKeycode).Tooltip("The key that presses this handler");
}

void HardwareButton::Awake() {
    _window = GetComponentInParent<GUI::Window>();
    _hasButton = static_cast<bool>(GetComponent<Button>());
    pressed() = false;
}

void HardwareButton::OnEnable() {
    PerApplication<BackKeyState>().enabled.push_back(this);
}

void HardwareButton::OnDisable() {
    std::erase(PerApplication<BackKeyState>().enabled, Ref<HardwareButton>(this));
}

bool HardwareButton::TakesPress() const {
    return Input::wasKeyPressed(_buttonKeycode) && (!_window || _window->IsActive());
}

void HardwareButton::Update() {
    pressed() = IsActive() && Input::wasKeyPressed(_buttonKeycode);
}

void HardwareButton::LateUpdate() {
    // Whichever handler comes first in the late pass hands the press to the newest one that may take it.
    if (!std::exchange(pressed(), false)) {
        return;
    }
    const std::vector<Ref<HardwareButton>> handlers = PerApplication<BackKeyState>().enabled;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if (*handler && (*handler)->TakesPress()) {
            (*handler)->Clicked();
            return;
        }
    }
}

void HardwareButton::Clicked() {
    if (_hasButton) {
        if (const Ref<Button> button = GetComponent<Button>()) {
            button->Submit();
        }
    }
}

} // namespace Kelmaro::Common
