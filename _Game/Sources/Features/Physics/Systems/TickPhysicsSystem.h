#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"

class Contexts;

namespace Kelmaro {

class FrameTimer;

/// Advances the 2D and then the 3D world by the fixed step once per fixed-step run; their contacts arrive meanwhile.
class TickPhysicsSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit TickPhysicsSystem(Contexts& contexts);

    void Execute() override;

private:
    Engine::Injected<FrameTimer> _frameTimer{this};
};

} // namespace Kelmaro
