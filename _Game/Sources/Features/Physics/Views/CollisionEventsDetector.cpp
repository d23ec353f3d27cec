/*
 * Each physics callback is passed with its event type to one of three Add methods, which ask
 * OtherEntity whether the contact counts and then create one Input entity for it. Contacts are
 * reported only between OnEntityCreated and OnEntityDestroyed, which set and clear the contexts
 * and the own entity together. The reactive contact systems pick the new entities up from the
 * Input context.
 */
#include "_Game/Sources/Features/Physics/Views/CollisionEventsDetector.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Physics/Components/ContactComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Input/InputContext.h"

namespace Kelmaro {

void CollisionEventsDetector::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("detectStayEvents", detectStayEvents);
}

void CollisionEventsDetector::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    _entity = goe.Entity();
}

// Clearing the contexts is what stops the reporting: OtherEntity then returns the null entity for
// late callbacks, such as an exit after the entity is gone.
void CollisionEventsDetector::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    _contexts = nullptr;
    _entity = {};
}

GameEntity CollisionEventsDetector::OtherEntity(const Engine::Component& other, CollisionEventType type) const {
    // Stay contacts repeat for as long as objects touch, so unwanted ones are turned away before
    // the search through the parents.
    if (type == CollisionEventType::Stay && !detectStayEvents) {
        return {};
    }
    // Searching upwards lets a collider on a child object count for the entity of the object above
    // it.
    const Engine::Ref<GameObjectEntity> bridge = other.GetComponentInParent<GameObjectEntity>();
    if (!bridge || _contexts == nullptr) {
        return {};
    }
    // This may itself be the null entity, which the callers treat like a rejected contact.
    return bridge->Entity();
}

void CollisionEventsDetector::AddTrigger(const Engine::Component& other, CollisionEventType type) const {
    const GameEntity otherEntity = OtherEntity(other, type);
    if (!otherEntity.IsNull()) {
        // A non-null other entity implies that the contexts are set, because OtherEntity checks
        // them; that is why the pointer is not tested here.
        _contexts->input().CreateEntity().AddTrigger(_entity, otherEntity, type);
    }
}

void CollisionEventsDetector::AddCollision2D(const Engine::Collision2D& collision, CollisionEventType type) const {
    const GameEntity otherEntity = OtherEntity(*collision.collider, type);
    if (!otherEntity.IsNull()) {
        // The collision data goes along with the contact, which a trigger does not have.
        _contexts->input().CreateEntity().AddCollision2D(_entity, otherEntity, type, collision);
    }
}

// Differs from the 2D method in the component it adds, so each kind of collision reaches its own
// reactive system.
void CollisionEventsDetector::AddCollision(const Engine::Collision& collision, CollisionEventType type) const {
    const GameEntity otherEntity = OtherEntity(*collision.collider, type);
    if (!otherEntity.IsNull()) {
        _contexts->input().CreateEntity().AddCollision(_entity, otherEntity, type, collision);
    }
}

void CollisionEventsDetector::OnTriggerEnter2D(Engine::Ref<Engine::Collider2D> other) {
    AddTrigger(*other, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnTriggerStay2D(Engine::Ref<Engine::Collider2D> other) {
    AddTrigger(*other, CollisionEventType::Stay);
}

void CollisionEventsDetector::OnTriggerExit2D(Engine::Ref<Engine::Collider2D> other) {
    AddTrigger(*other, CollisionEventType::Exit);
}

void CollisionEventsDetector::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    AddCollision2D(collision, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnCollisionStay2D(const Engine::Collision2D& collision) {
    AddCollision2D(collision, CollisionEventType::Stay);
}

void CollisionEventsDetector::OnCollisionExit2D(const Engine::Collision2D& collision) {
    AddCollision2D(collision, CollisionEventType::Exit);
}

// 3D triggers end in the same Trigger component as 2D ones, so a system reading it cannot tell the
// two apart by the component.
void CollisionEventsDetector::OnTriggerEnter(Engine::Ref<Engine::Collider> other) {
    AddTrigger(*other, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnTriggerStay(Engine::Ref<Engine::Collider> other) {
    AddTrigger(*other, CollisionEventType::Stay);
}

void CollisionEventsDetector::OnTriggerExit(Engine::Ref<Engine::Collider> other) {
    AddTrigger(*other, CollisionEventType::Exit);
}

void CollisionEventsDetector::OnCollisionEnter(const Engine::Collision& collision) {
    AddCollision(collision, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnCollisionStay(const Engine::Collision& collision) {
    AddCollision(collision, CollisionEventType::Stay);
}

void CollisionEventsDetector::OnCollisionExit(const Engine::Collision& collision) {
    AddCollision(collision, CollisionEventType::Exit);
}

} // namespace Kelmaro
