#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Kelmaro {

class FrameTimer;

/// Drives the game's systems from the engine: one pipeline each rendered frame, the other each fixed step.
class GameController final : public Engine::Behaviour {
public:
    void Init() override;

    void VariableStepUpdate();
    void FixedStepUpdate();

private:
    void FixedUpdate() override;
    void Update() override;

    Engine::Injected<FrameTimer> _frameTimer{this};
};

} // namespace Kelmaro
