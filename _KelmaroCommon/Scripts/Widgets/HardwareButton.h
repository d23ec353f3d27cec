#pragma once

#include "Engine/Host/Host.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common::GUI {
class Window;
}

namespace Kelmaro::Common {

/// Answers the phone's back key (Escape on a keyboard): of all enabled handlers whose window is visible, exactly one
/// takes each press, the one enabled last, so that a dialog answers before the screen below it. On an object with a
/// button it presses the button.
class HardwareButton : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// While false no handler reacts.
    static bool& IsActive();

    Key _buttonKeycode = Key::Back;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    virtual void Clicked();

private:
    /// A press of this frame that no handler has taken yet, shared by all of them.
    static bool& pressed();
    bool TakesPress() const;

    bool _hasButton = false;
    Ref<GUI::Window> _window;
};

/// The back key's handler on the modal window's buttons; the window enables the one that should answer.
class ModalHardwareButton final : public HardwareButton {};

} // namespace Kelmaro::Common
