/*
 * Hides the held weapon for the length of an attack and brings it back with a delayed call that
 * ignores the time scale.
 */
#include "_Game/Sources/Features/Board/Views/WeaponView.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Operations.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"

namespace Kelmaro {

void WeaponView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("_weaponGameObject", _weaponGameObject).Required();
}

void WeaponView::DescribeOperations(Engine::Operations& operations) {
    operations.Add("ThrowWeapon", [this] { ThrowWeapon(); });
}

void WeaponView::ThrowWeapon() {
    // The callback captures this reference and not the view, so it needs nothing from the view
    // when it fires.
    const Engine::Ref<Engine::GameObject> weapon = _weaponGameObject;
    weapon->SetActive(false);
    Engine::Tweens::DelayedCall(*this, _playerConfig->attackDuration, [weapon] {
        // The weapon object may have been destroyed during the delay.
        if (weapon) {
            weapon->SetActive(true);
        }
    }).SetRealTime();
}

} // namespace Kelmaro
