#pragma once

#include "Engine/Core/TimeSpan.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Kelmaro::Common::GUI {
class Window;
}

namespace Kelmaro {

/// Counts down to a moment in its label, four times a second while its window is shown, and calls back when the
/// moment comes.
class CountdownLabel final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void SetTime(DateTime dateTime, std::function<void()> doneCallback);

    std::string format = "hh\\:mm\\:ss";

private:
    void Awake() override;
    void LookUp();
    Task<> CountDown();

    DateTime _time;
    std::function<void()> _callback;
    Ref<Text> _label;
    Ref<Common::GUI::Window> _parentWindow;
};

} // namespace Kelmaro
