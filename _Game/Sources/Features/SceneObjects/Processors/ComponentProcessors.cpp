/*
 * Each processor here puts one fact about a scene object on its Game entity: a flag, or a
 * reference to one of the object's components. GameObjectEntity calls them after it has set the
 * entity, its object and its transform, so they can rely on goe.Entity(). An instance is shared by
 * many objects, so the methods take all they need from the bridge passed in and keep nothing
 * between calls.
 */
#include "_Game/Sources/Features/SceneObjects/Processors/ComponentProcessors.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

void AddBubblePointsCollectorComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isBubblePointsCollector(true);
}

void AddBubbleSetComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isBubbleSet(true);
}

void AddBubbleSpawnerComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isBubbleSpawner(true);
}

void AddCellComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isCell(true);
}

void AddCollectibleComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isCollectible(true);
}

void AddEnemyComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isEnemy(true);
}

void AddObstacleComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isObstacle(true);
}

void AddShurikenSplitterComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isShurikenSplitter(true);
}

// The collider index keys on the collider, so an object without one is refused here rather than colliding with
// every other object that lacks one.
void AddCollider2DComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().AddCollider2D(goe.RequireComponent<Engine::Collider2D>());
}

void AddColliderComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // RequireComponent is used as for the 2D collider, so an object without a Collider is refused
    // rather than given an empty reference.
    goe.Entity().AddCollider(goe.RequireComponent<Engine::Collider>());
}

void AddRigidbody2DComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // A body is optional: without one the entity simply lacks the component, so a reader has to
    // check for it before use.
    if (const Engine::Ref<Engine::Rigidbody2D> body = goe.GetComponent<Engine::Rigidbody2D>()) {
        goe.Entity().AddRigidbody2D(body);
    }
}

void AddRigidBodyComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // As in 2D, an object with no Rigidbody is accepted and its entity goes without the component.
    if (const Engine::Ref<Engine::Rigidbody> body = goe.GetComponent<Engine::Rigidbody>()) {
        goe.Entity().AddRigidBody(body);
    }
}

void AddAnimatorComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // Unlike the bodies, the result is not tested, so the entity has the component even when the
    // object has no animator. Code that reads it must check the reference itself, since the
    // presence of the component proves nothing.
    goe.Entity().ReplaceAnimator(goe.GetComponent<Engine::Animator>());
}

void AddPlayerComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isPlayer(true);
}

// After a reset of the Game context the entity is already gone with its flag, and clearing it changes nothing.
void AddPlayerComponent::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isPlayer(false);
}

void AddVacuumProjectileStartPointComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isVacuumProjectileStartPoint(true);
}

// DestroyEntity tells participants before it destroys the entity, so on an ordinary ending the
// flag is withdrawn from a live entity. The player flag is cleared in the same way.
void AddVacuumProjectileStartPointComponent::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isVacuumProjectileStartPoint(false);
}

void AddShurikenComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isShuriken(true);
}

void AddShurikenSpawnPointComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isShurikenSpawnPoint(true);
}

void AddTubeComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isTube(true);
}

void AddVacuumInputComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // Stores the transform of the bridged object itself, not a position, so readers follow the
    // object as it moves.
    goe.Entity().AddVacuumInput(goe.transform());
}

} // namespace Kelmaro
