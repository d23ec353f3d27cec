#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"

class Contexts;

namespace Kelmaro {

class InputConfig;

/// Keeps the screen-input entity up to date each frame: the pointer's position and the one before, whether it is
/// pressed, and a queue of sampled positions. It stands still while the game is paused.
class ScreenInputSystem final : public Engine::Entities::IInitializeSystem,
                                public Engine::Entities::IExecuteSystem,
                                public Engine::Injectable {
public:
    explicit ScreenInputSystem(Contexts& contexts);

    void Initialize() override;
    void Execute() override;

private:
    void UpdateQueue(InputEntity entity);
    void TouchState(InputEntity screenInput);

    Engine::Injected<InputConfig> _inputConfig{this};
    Contexts& _contexts;
};

} // namespace Kelmaro
