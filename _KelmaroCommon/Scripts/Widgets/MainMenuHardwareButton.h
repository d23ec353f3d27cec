#pragma once

#include "Engine/Injection/Injected.h"
#include "_KelmaroCommon/Scripts/Widgets/HardwareButton.h"

namespace Kelmaro::Common {
class ModalService;
}

namespace Kelmaro::UI {

/// The main menu's back key: asks whether to quit, and quits when told "YES".
class MainMenuHardwareButton final : public Common::HardwareButton {
public:
    /// Ends the application; what must be kept is saved as it quits.
    static void QuitGame();

protected:
    void Clicked() override;

private:
    Injected<Common::ModalService> _modalService{this};
};

} // namespace Kelmaro::UI
