#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

#include <string>

class Contexts;

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Kelmaro::Common::GUI {
class Window;
}

namespace Kelmaro {

/// The buy button of one store product, with its panel; it waits for a store integration to act.
class IAPBuyButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// The store's product identifier.
    std::string iap;
    Engine::Ref<Engine::CanvasGroup> canvas;
    Engine::Ref<Engine::GameObject> reward;
    Engine::Ref<Engine::GameObject> closeBtn;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> label;

private:
    Engine::Injected<Contexts> _contexts{this};
};

/// The restore-purchases button; without a store there is nothing to restore, so a press does nothing.
class RestorePurchasesButton final : public Engine::Behaviour {
private:
    void Awake() override;
};

} // namespace Kelmaro

namespace Gravlo::Pluma::Components {

/// A buy button of a partner's bundle, hidden as soon as it first shows, since the game sells no bundle.
/// Its fields are kept for the scenes that carry it; nothing reads them.
class GravloBuyButton final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Kelmaro::Common::GUI::Window> inAppWindow;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> buyButton;
    std::string tag;
    /// The partner's identifier of the bundle.
    std::string bundleId;
    Engine::Ref<Engine::Button> button;

private:
    void OnEnable() override;

    bool _hidden = false;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Gravlo::Pluma::Components
