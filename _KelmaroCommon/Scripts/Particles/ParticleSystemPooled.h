#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Kelmaro::Common {

class IObjectPoolService;

/// A pooled particle effect that plays for a while and then goes back to its pool.
class ParticleSystemPooled final : public Behaviour {
public:
    void Validate() override;

    /// Plays, and hands the object back after `duration` seconds of game time.
    void Play(float duration);
    void Disable();

private:
    void DescribeOperations(Operations& operations) override;
    void Awake() override;
    void OnDisable() override;

    Injected<IObjectPoolService> _objectPoolService{this};
    Ref<GameObject> _gameObject;
    Ref<ParticleSystem> _particleSystem;
};

} // namespace Kelmaro::Common
