#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

#include <vector>

class Contexts;

namespace Kelmaro {

class FrameTimer;

/// Fires each timer whose clock has passed its due time, once, and then destroys it.
class TimerSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit TimerSystem(Contexts& contexts);

    void Execute() override;

private:
    Engine::Entities::Group<GameEntity>& _group;
    std::vector<GameEntity> _buffer;
    Engine::Injected<FrameTimer> _frameTimer{this};
};

} // namespace Kelmaro
