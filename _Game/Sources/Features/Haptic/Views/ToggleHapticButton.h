#pragma once

#include "_Game/Sources/Features/Menu/StoredToggleButton.h"

#include <string>

namespace Kelmaro {

/// A button that switches haptics off and on again, keeps the choice in the settings store and colours itself by it:
/// `onColor` while haptics are switched off, `offColor` while they are on.
class ToggleHapticButton final : public StoredToggleButton {
public:
    ToggleHapticButton() : StoredToggleButton("haptics") {}

    /// The start-up reads the same key, so the choice holds at the next start.
    std::string persistentName = "kel.haptic";

    void Describe(Engine::Fields& fields) override;

private:
    bool ShowsOn() override;
    bool Flip() override;
};

} // namespace Kelmaro
