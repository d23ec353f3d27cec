#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Kelmaro::Common::GUI {
class Window;
} // namespace Kelmaro::Common::GUI

namespace Kelmaro {

/// One tab of the main menu's tab bar: it grows while it is the chosen one and reports clicks to the bar.
class TabMainMenu final : public Engine::Behaviour {
public:
    static constexpr float SwitchSeconds = 0.1f;

    void Describe(Engine::Fields& fields) override;
    /// Takes on the chosen look, or the plain one.
    void SwitchTab(bool active);

    /// Set by the tab bar: the tab's place in it.
    int id = 0;
    Engine::Vector3 activeScale{1.2f};
    Engine::Ref<Engine::GameObject> enableOnActive;
    Engine::Event<int> TabClicked{10};

private:
    void Awake() override;
    void OnClick();
    Engine::Ref<Engine::Button> Button();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _layout;
};

/// The main menu's tab bar: one window per tab, the window of the chosen tab open and the others closed.
class TabsMainMenuBehaviour final : public Engine::Behaviour {
public:
    /// The tab chosen when the menu first shows.
    static constexpr int FirstTab = 1;

    void Describe(Engine::Fields& fields) override;
    void OnTabClicked(int id);

    std::vector<Engine::Ref<TabMainMenu>> tabs;
    /// A tab may have no window: a shorter list or an empty entry only switches its look.
    std::vector<Engine::Ref<Common::GUI::Window>> windows;

private:
    void OnEnable() override;

    bool _hasStarted = false;
};

} // namespace Kelmaro
