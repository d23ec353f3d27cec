#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common::GUI {

/// Restarts the tweens of one id when the nearest window opens, and plays those of another when it closes.
class TweenAnimateWindow final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    std::string OnOpenTweenId;
    std::string OnClosedTweenId;
};

} // namespace Kelmaro::Common::GUI
