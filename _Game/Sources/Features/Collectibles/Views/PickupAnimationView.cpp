/*
 * Plays the farewell of a pick-up: it registers for the collected mark when its entity is created,
 * and on that mark starts a quick shrink, the optional particles and a timer that destroys the
 * object.
 */
#include "_Game/Sources/Features/Collectibles/Views/PickupAnimationView.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

void PickupAnimationView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("particleSystem", particleSystem).Tooltip("Played at the pick-up; may be empty.");
    fields.Add("duration", duration).AtLeast(0).Tooltip("Seconds of game time until the pick-up is removed.");
}

void PickupAnimationView::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().AddCollectedListener(Engine::Ref<ICollectedListener>(this));
}

void PickupAnimationView::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {}

void PickupAnimationView::OnCollected(GameEntity /*entity*/) {
    Engine::Tweens::Scale(transform(), 0.0f, ShrinkSeconds).SetOwner(this);
    if (particleSystem) {
        particleSystem->Play();
    }
    // The timer runs apart from the shrink: by default the pick-up is invisible after 0.1 seconds
    // and removed after 0.5. A duration under 0.1 would cut the shrink short.
    Engine::Tweens::DelayedCall(*this, duration, [this] { Destroy(); }).SetRealTime(false);
}

void PickupAnimationView::Destroy() {
    Engine::Destroy(gameObject());
}

} // namespace Kelmaro
