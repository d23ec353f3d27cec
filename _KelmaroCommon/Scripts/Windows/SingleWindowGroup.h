#pragma once

#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro::Common::GUI {

/// Keeps at most one of the windows on its active direct children open.
class SingleWindowGroup final : public Behaviour {
    void Awake() override;
    void CloseOthers(Window& opened);

    std::vector<Ref<Window>> _windows;
};

} // namespace Kelmaro::Common::GUI
