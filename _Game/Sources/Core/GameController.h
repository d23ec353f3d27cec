#pragma once

#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

class FixedStepSystems;
class FrameTimer;
class VariableStepSystems;

/// Drives the game's systems from the engine: one pipeline each rendered frame, the other each fixed step.
class GameController final : public Engine::Behaviour {
public:
    /// Hooks the `Id` of new entities, then injects and initialises the per-frame pipeline before the fixed-step one.
    void Init() override;
    void InitCoreSystems(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                         Engine::Container& container);

    /// One run of a pipeline: every execute step, then every cleanup step.
    void VariableStepUpdate();
    void FixedStepUpdate();
    /// Forgets what the fixed-step pipeline's reactive systems have collected; the per-frame pipeline keeps its own.
    void Clear();

private:
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Injected<VariableStepSystems> _variableStepSystems{this};
    Engine::Injected<FixedStepSystems> _fixedStepSystems{this};
    Engine::Injected<FrameTimer> _frameTimer{this};
    Engine::Injected<Engine::Container> _container{this};
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
