/*
 * Arms the sling when the combat clock enters the state that waits for a throw. A change of the
 * clock wakes the system, the filter keeps the waiting state, and a pooled shuriken is placed at
 * the spawn anchor, scaled by the skill bonus and marked as grabbed. Since a pooled object may
 * have flown before, its scale, bounce count and motion are set afresh each time.
 */
#include "_Game/Sources/Features/Shuriken/Systems/SpawnShurikenSystem.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro {

SpawnShurikenSystem::SpawnShurikenSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

// The presence test comes first because the clock's value may be read only while the entity has
// one.
bool SpawnShurikenSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == CombatClockState::ShurikenSpin;
}

// The collected entities are not used: however many clock changes arrive together, one call arms
// at most one shuriken.
void SpawnShurikenSystem::Execute(std::span<const GameEntity> /*entities*/) {
    MetaContext& meta = _contexts.meta();
    GameContext& game = _contexts.game();
    const GameEntity anchor = game.shurikenSpawnPointEntity();
    if (!meta.hasGameState() || meta.gameState().current != GameState::Gameplay) {
        return;
    }
    // Without a board there is no sling to arm; a shuriken still held is armed already and is aimed again.
    if (!anchor.isEnabled() || !anchor.hasTransform() || game.grabbedEntity().isEnabled()) {
        return;
    }
    const Engine::Ref<Engine::Transform> anchorTransform = anchor.transform().instance;
    anchorTransform->rotation(Engine::Quaternion());

    const Engine::Ref<Engine::GameObject> object =
        _poolService->Create(_config->template_, anchorTransform->position(), Engine::Quaternion());
    const GameEntity shuriken = GetEntityWithGameObject(game, object);
    // The pooled object is of use only with a live entity behind it, since the held state and
    // physics are reached through that entity.
    if (!shuriken.isEnabled()) {
        throw Engine::Error("The shuriken template \"{}\" needs a GameObjectEntity.", object->name());
    }
    // A bonus of 0.5 gives a scale of 1.5 on all axes; it is assigned, not multiplied, so reuse
    // does not add up.
    const float size = 1.0f + _skillService->GetSkillBonus(SkillType::BiggerShuriken);
    object->transform()->localScale(Engine::Vector3(size));

    shuriken.isGrabbed(true);
    shuriken.ReplaceBounceCount(0);
    // Kinematic and at rest, the body stays where it is put instead of falling or drifting while
    // held.
    const Engine::Ref<Engine::Rigidbody2D> body = shuriken.rigidbody2D().value;
    body->isKinematic(true);
    body->velocity({});
    body->angularVelocity(0.0f);
    shuriken.collider2D().value->enabled(true);
}

} // namespace Kelmaro
