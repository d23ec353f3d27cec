#include "_KelmaroCommon/Scripts/Widgets/MainMenuHardwareButton.h"

#include "Engine/Host/Application.h"
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"

namespace Kelmaro::UI {

void MainMenuHardwareButton::QuitGame() {
    Application::current().Quit();
}

void MainMenuHardwareButton::Clicked() {
    constexpr float FontSize = 15;
    Common::ModalWindowParams params;
    params.SetHeader("QUIT?")
        .SetContent("DO YOU WANT TO QUIT GAME?")
        .SetCloseEnable(false)
        .SetPause(false)
        .SetButtons({
            Common::ButtonSetUp("NO", {}, {}, true, true, FontSize, true),
            Common::ButtonSetUp("YES", &MainMenuHardwareButton::QuitGame, {}, true, true, FontSize, false),
        });
    _modalService->ShowModal(std::move(params));
}

} // namespace Kelmaro::UI
