#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

namespace Kelmaro {

class PlayerConfig;

/// The character's weapon picture, hidden while a thrown weapon is in the air.
class WeaponView final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Hides the weapon and shows it again after the attack's duration of real time; also a named operation, so that
    /// an animation event of the attack can call it.
    void ThrowWeapon();

    Engine::Ref<Engine::GameObject> _weaponGameObject;

private:
    void DescribeOperations(Engine::Operations& operations) override;

    Engine::Injected<PlayerConfig> _playerConfig{this};
};

} // namespace Kelmaro
