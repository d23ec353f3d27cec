/*
 * Links scene objects to their entities and moves their visuals. When an entity is created, the
 * Add behaviours write its bumper or gate data, and the view behaviours sign up as listeners. The
 * contact systems then raise the hit and paused flags, which come back here as calls that drive
 * the animations. The two moving bumpers use no entity and work from game time each frame.
 */
#include "_Game/Sources/Features/Interactables/Views/InteractableViews.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"

#include <cmath>

namespace Kelmaro {

void AddBumperComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("velocityMultiplier", velocityMultiplier)
        .AtLeast(0)
        .Tooltip("Factor on the speed of a shuriken that hits it.");
}

void AddBumperComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // The factor is handed over here, once; changing the field later does not alter the bumper
    // component.
    goe.Entity().AddBumper(velocityMultiplier);
}

void AddGateMultiplierComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    // The count includes the one that enters, so 1 lets it through without copies.
    fields.Add("multiplier", multiplier).AtLeast(1).Tooltip("How many leave the gate for each one that enters.");
}

void AddGateMultiplierComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().AddGateMultiplier(multiplier);
}

void BumperBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("animation", animation).Tooltip("Played from the start at every hit.");
}

void BumperBehaviour::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().AddHitListener(Engine::Ref<IHitListener>(this));
}

void BumperBehaviour::OnHit(GameEntity entity) {
    if (animation) {
        animation->Restart();
    }
    // Cleared, so that the next hit raises the event again.
    entity.isHit(false);
}

void GateViewBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("tweenAnim", tweenAnim).Tooltip("The gate's own animation.");
    fields.Add("permanentStop", permanentStop).Tooltip("Once paused, the animation stays paused.");
}

void GateViewBehaviour::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // Kept because OnAnyCombatClock needs the gate's own entity later.
    _entity = goe.Entity();
    _entity.AddGatePausedListener(Engine::Ref<IGatePausedListener>(this));
    _entity.AddGatePausedRemovedListener(Engine::Ref<IGatePausedRemovedListener>(this));
    _entity.AddAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(this));
}

void GateViewBehaviour::OnGatePaused(GameEntity /*entity*/) {
    if (tweenAnim) {
        tweenAnim->Pause();
    }
}

void GateViewBehaviour::OnGatePausedRemoved(GameEntity /*entity*/) {
    // With permanentStop on, which is the default, the paused flag is cleared but the animation
    // stays where it stopped.
    if (tweenAnim && !permanentStop) {
        tweenAnim->Play();
    }
}

void GateViewBehaviour::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                         const CombatClockState& /*previous*/) {
    // Clearing the flag leads to OnGatePausedRemoved. The entity was stored at creation and may
    // have gone since, hence the check that it is enabled.
    if (current == CombatClockState::ShurikenSpin && _entity.isEnabled()) {
        _entity.isGatePaused(false);
    }
}

void MovingBumper::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("speed", speed);
    fields.Add("pointA", pointA);
    fields.Add("pointB", pointB);
}

void MovingBumper::Start() {
    pointA = {-2.0f, -1.5f, 0.0f};
    pointB = {1.0f, -1.5f, 0.0f};
}

void MovingBumper::Update() {
    const float x = Engine::Time::time() * speed;
    // Folds the growing x into a wave from 0 to 1 and back: x = 0 gives 0, 0.5 gives 0.5, 1 gives
    // 1 and 1.5 gives 0.5 again. One way takes 1 / speed seconds, about 0.83 at 1.2. The place
    // follows from the time alone, so no error builds up over the frames.
    const float pingPong = 1.0f - std::abs(std::fmod(x, 2.0f) - 1.0f);
    transform()->position(pointA + (pointB - pointA) * pingPong);
}

void SpinningBumperScript::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("speed", speed).Tooltip("Degrees a second.");
    fields.Add("point", point).Tooltip("The point it turns about.");
}

void SpinningBumperScript::Update() {
    // Without a point the object stands still.
    if (point) {
        // Scaled by the frame's length to keep the pace even: 10 degrees a second over a frame of
        // 0.02 seconds is a turn of 0.2 degrees.
        transform()->RotateAround(point->position(), Engine::Forward, speed * Engine::Time::deltaTime());
    }
}

} // namespace Kelmaro
