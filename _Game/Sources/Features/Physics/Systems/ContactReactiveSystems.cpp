/*
 * Three base classes with the same flow deliver contact entities from the Input context to
 * subclasses, one each for triggers, 2D collisions and 3D collisions. The collector gathers
 * contacts of every event type, Filter narrows them to the wanted type and to entities the
 * subclass accepts, and the span Execute passes each survivor to the subclass's three-argument
 * Execute. Nothing here destroys the contact entities.
 */
#include "_Game/Sources/Features/Physics/Systems/ContactReactiveSystems.h"

#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"

namespace Kelmaro {

TriggerReactiveSystem::TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Trigger())),
      _contexts(contexts),
      _eventType(eventType) {}

// The component is tested before it is read, since a collected entity may have lost it by now.
bool TriggerReactiveSystem::Filter(InputEntity entity) const {
    if (!entity.hasTrigger()) {
        return false;
    }
    const TriggerComponent& trigger = entity.trigger();
    // The event type is compared first, so the subclass's predicates run only for contacts of that
    // type, and the trigger's predicate only once the detector has passed.
    return trigger.eventType == _eventType && FilterDetectorEntity(trigger.detectorEntity) &&
           FilterTriggerEntity(trigger.triggerEntity);
}

void TriggerReactiveSystem::Execute(std::span<const InputEntity> entities) {
    for (const InputEntity& entity : entities) {
        // An earlier contact's handling may have destroyed this one: it is then no longer a contact.
        if (!entity.hasTrigger()) {
            continue;
        }
        const TriggerComponent& trigger = entity.trigger();
        // Both entities are passed by value, so the subclass may destroy the contact entity and
        // still use them.
        Execute(entity, trigger.detectorEntity, trigger.triggerEntity);
    }
}

// Subclasses get the contact entity itself as well, through which they can reach collisionData for
// as long as the component is there.
Collision2DReactiveSystem::Collision2DReactiveSystem(Contexts& contexts, CollisionEventType eventType)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Collision2D())),
      _contexts(contexts),
      _eventType(eventType) {}

bool Collision2DReactiveSystem::Filter(InputEntity entity) const {
    if (!entity.hasCollision2D()) {
        return false;
    }
    const Collision2DComponent& collision = entity.collision2D();
    return collision.eventType == _eventType && FilterDetectorEntity(collision.detectorEntity) &&
           FilterColliderEntity(collision.colliderEntity);
}

void Collision2DReactiveSystem::Execute(std::span<const InputEntity> entities) {
    for (const InputEntity& entity : entities) {
        // Filter ran before the batch began, so the component is tested again for each contact, as
        // for triggers.
        if (!entity.hasCollision2D()) {
            continue;
        }
        const Collision2DComponent& collision = entity.collision2D();
        Execute(entity, collision.detectorEntity, collision.colliderEntity);
    }
}

// Listens to a component of its own, so 2D collisions do not arrive here.
CollisionReactiveSystem::CollisionReactiveSystem(Contexts& contexts, CollisionEventType eventType)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Collision())),
      _contexts(contexts),
      _eventType(eventType) {}

bool CollisionReactiveSystem::Filter(InputEntity entity) const {
    if (!entity.hasCollision()) {
        return false;
    }
    const CollisionComponent& collision = entity.collision();
    return collision.eventType == _eventType && FilterDetectorEntity(collision.detectorEntity) &&
           FilterColliderEntity(collision.colliderEntity);
}

void CollisionReactiveSystem::Execute(std::span<const InputEntity> entities) {
    for (const InputEntity& entity : entities) {
        if (!entity.hasCollision()) {
            continue;
        }
        const CollisionComponent& collision = entity.collision();
        // The reference into the component is not used after this call, which may remove it.
        Execute(entity, collision.detectorEntity, collision.colliderEntity);
    }
}

} // namespace Kelmaro
