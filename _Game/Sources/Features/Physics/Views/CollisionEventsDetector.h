#pragma once

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Physics/Components/CollisionEventType.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

/// Turns the contacts of its object's colliders into Input entities that name its own Game entity and the other
/// object's, for as long as its own entity lives.
class CollisionEventsDetector final : public Engine::Behaviour,
                                      public Engine::ContactListener,
                                      public IGameObjectEntity {
public:
    bool detectStayEvents = false;

    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;

    void OnTriggerEnter2D(Engine::Ref<Engine::Collider2D> other) override;
    void OnTriggerStay2D(Engine::Ref<Engine::Collider2D> other) override;
    void OnTriggerExit2D(Engine::Ref<Engine::Collider2D> other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerStay(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    void Describe(Engine::Fields& fields) override;

private:
    /// The other object's entity, or the null entity when the contact is not to be reported.
    GameEntity OtherEntity(const Engine::Component& other, CollisionEventType type) const;
    void AddTrigger(const Engine::Component& other, CollisionEventType type) const;
    void AddCollision2D(const Engine::Collision2D& collision, CollisionEventType type) const;
    void AddCollision(const Engine::Collision& collision, CollisionEventType type) const;

    GameEntity _entity;
    /// The contexts outlive every scene object, so this never dangles.
    Contexts* _contexts = nullptr;
};

} // namespace Kelmaro
