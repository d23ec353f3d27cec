#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Physics/Systems/ContactReactiveSystems.h"

namespace Kelmaro {

class AudioService;
class BubblesConfig;
class IHapticFeedbackService;

/// A shuriken that passes through a bubble breaks its armour, or hits it: the reset bubble stays in place, any other
/// bursts and falls.
class ShurikenTriggerBubbleSystem final : public TriggerReactiveSystem, public Engine::Injectable {
public:
    explicit ShurikenTriggerBubbleSystem(Contexts& contexts);

private:
    bool FilterDetectorEntity(GameEntity entity) const override { return entity.isShuriken(); }
    bool FilterTriggerEntity(GameEntity entity) const override { return entity.hasBubble() && !entity.isHit(); }
    void Execute(InputEntity contact, GameEntity shuriken, GameEntity bubble) override;

    Engine::Injected<IHapticFeedbackService> _hapticFeedbackService{this};
    Engine::Injected<AudioService> _audioService{this};
    Engine::Injected<BubblesConfig> _config{this};
};

/// Lets a hit bubble fall: under gravity, solid, on the burst layer and out of its set.
void BurstBubble(GameEntity bubble, int burstLayer);

} // namespace Kelmaro
