#pragma once

#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro {

/// Makes the window on its object start active but hidden, however the scene left it.
class CloseWindowOnGameStart final : public Behaviour {
public:
    void Validate() override { RequireComponent<Common::GUI::Window>(); }
    void Init() override {
        gameObject()->SetActive(true);
        RequireComponent<Common::GUI::Window>()->Close();
    }
};

} // namespace Kelmaro
