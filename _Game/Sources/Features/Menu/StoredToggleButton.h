#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Engine {
class Button;
}

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// A button that flips a choice kept in the settings store and colours its image by it; the subclass says which.
class StoredToggleButton : public Engine::Behaviour {
public:
    Engine::Color onColor{1, 1, 1, 1};
    Engine::Color offColor{0.5f, 0.5f, 0.5f, 1};

    void OnButtonClicked();

protected:
    /// `what` names the toggle in the error for a missing button.
    explicit StoredToggleButton(const char* what) : _what(what) {}

    /// Whether the stored choice shows the "on" colour.
    virtual bool ShowsOn() = 0;
    /// Flips the stored choice and tells the game of it; whether the "on" colour shows now.
    virtual bool Flip() = 0;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<Common::IStorageService> _storageService{this};

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Paint(bool isOn);

    const char* _what;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Kelmaro
