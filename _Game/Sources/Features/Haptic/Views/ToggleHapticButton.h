#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

#include <string>

class Contexts;

namespace Engine {
class Button;
}

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// A button that switches haptics off and on again, keeps the choice in the settings store and colours itself by it.
class ToggleHapticButton final : public Engine::Behaviour {
public:
    /// The start-up reads the same key, so the choice holds at the next start.
    std::string persistentName = "kel.haptic";
    /// Shown while haptics are switched off.
    Engine::Color onColor{1, 1, 1, 1};
    /// Shown while haptics are on.
    Engine::Color offColor{0.5f, 0.5f, 0.5f, 1};

    void OnButtonClicked();
    void Describe(Engine::Fields& fields) override;

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Paint(bool isDisabled);

    Engine::Ref<Engine::Button> _button;
    Engine::Injected<Common::IStorageService> _storageService{this};
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
