#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Haptic/Services/IHapticFeedbackService.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro {

class HapticFeedbackConfig;
class PlayerConfig;
class TimerService;

/// A selection pulse when a spin starts, then a beat of medium pulses until the spin is over.
class HapticFeedbackOnSpinSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                         public Engine::Injectable {
public:
    explicit HapticFeedbackOnSpinSystem(Contexts& contexts);

    /// How many beats follow the first pulse, less one; negative when none does.
    static int LastBeat(float spinningTime, float delayBefore, float delayBetween);

private:
    bool Filter(GameEntity entity) const override { return entity.isSpinRequest(); }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<IHapticFeedbackService> _hapticService{this};
    Engine::Injected<HapticFeedbackConfig> _hapticFeedbackConfig{this};
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<TimerService> _timerService{this};
};

} // namespace Kelmaro
