/*
 * Mirrors physics state one way, from body to entity, so values written to these components by
 * hand are overwritten on the next run.
 */
#include "_Game/Sources/Features/Physics/Systems/SyncRigidbodySystem.h"

#include "Engine/Physics/Rigidbody.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

namespace Kelmaro {

SyncRigidbodySystem::SyncRigidbodySystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::RigidBody())) {}

void SyncRigidbodySystem::Execute() {
    // The group is copied into a reused buffer, so the loop does not walk the group while
    // components are being replaced.
    _group.GetEntities(_buffer);
    for (const GameEntity& entity : _buffer) {
        const Engine::Ref<Engine::Rigidbody> body = entity.rigidBody().value;
        entity.ReplacePosition(body->position());
        entity.ReplaceRotation(body->rotation());
        entity.ReplaceVelocity(body->velocity());
    }
}

} // namespace Kelmaro
