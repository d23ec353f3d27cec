/*
 * Keeps a button's image in step with a stored on/off choice. Init finds the button and paints the
 * state that ShowsOn reports; each click then runs the subclass's Flip and paints what it returns.
 * OnEnable relies on the button that Init found.
 */
#include "_Game/Sources/Features/Menu/StoredToggleButton.h"

#include "Engine/Core/Error.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace Kelmaro {

void StoredToggleButton::Init() {
    if (!_button) {
        _button = GetComponentInChildren<Engine::Button>(Engine::Search::IncludeInactive);
        if (!_button) {
            throw Engine::Error("The {} toggle \"{}\" needs a Button on its object or below it.", _what, name());
        }
    }
    Paint(ShowsOn());
}

// Subscribed while enabled rather than once: a panel that is hidden and shown again keeps a working toggle.
void StoredToggleButton::OnEnable() {
    _button->onClick.Add(this, &StoredToggleButton::OnButtonClicked);
}

void StoredToggleButton::OnDisable() {
    if (_button) {
        _button->onClick.Remove(this, &StoredToggleButton::OnButtonClicked);
    }
}

void StoredToggleButton::OnButtonClicked() {
    Paint(Flip());
}

// A button without an image still flips the choice; only the colouring is skipped.
void StoredToggleButton::Paint(bool isOn) {
    if (const Engine::Ref<Engine::Image> image = _button->GetComponent<Engine::Image>()) {
        image->color = isOn ? onColor : offColor;
    }
}

} // namespace Kelmaro
