#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Engine {
class Button;
}

namespace Kelmaro {

class PauseService;

/// Pauses the game, or resumes it, when its button is clicked during gameplay; elsewhere a click does nothing.
class PauseButton final : public Engine::Behaviour {
public:
    void OnClick();

private:
    void Init() override;
    void OnDestroy() override;

    Engine::Injected<PauseService> _pauseService{this};
    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::Button> _button;
};

} // namespace Kelmaro
