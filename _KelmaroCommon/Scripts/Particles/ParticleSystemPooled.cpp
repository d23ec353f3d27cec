#include "_KelmaroCommon/Scripts/Particles/ParticleSystemPooled.h"

#include "Engine/Particles/ParticleSystem.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro::Common {

void ParticleSystemPooled::Validate() {
    RequireComponent<ParticleSystem>();
}

void ParticleSystemPooled::DescribeOperations(Operations& operations) {
    operations.Add("Disable", [this] { Disable(); });
}

void ParticleSystemPooled::Awake() {
    _gameObject = gameObject();
    _particleSystem = RequireComponent<ParticleSystem>();
}

void ParticleSystemPooled::OnDisable() {
    // A hand-back still due from the copy's last use would cut its next one short.
    CancelInvoke();
}

void ParticleSystemPooled::Play(float duration) {
    _particleSystem->Play();
    Invoke([this] { Disable(); }, duration);
}

void ParticleSystemPooled::Disable() {
    _objectPoolService->Destroy(_gameObject);
}

} // namespace Kelmaro::Common
