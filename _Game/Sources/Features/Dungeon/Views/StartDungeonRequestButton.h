#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Engine {
class Button;
}

namespace Kelmaro::Views {

/// Asks for a level to start on a click of the button on its object, then rests the button for a moment so that a
/// second press cannot ask again.
class StartDungeonRequestButton final : public Engine::Behaviour {
public:
    static constexpr float RestSeconds = 2.0f;

private:
    void Awake() override;
    void Click();

    Engine::Ref<Engine::Button> _button;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro::Views
