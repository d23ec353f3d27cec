/*
 * Changes shurikens and bubbles as they touch bumpers, gates and splitters. The constructors
 * choose the contact event, Enter for all but RemoveMultiplyParentSystem, which takes Exit, and
 * the filters in the header choose the two entities. The gate systems share their memory through
 * components: SpawnParent names the gate a copy came from until it leaves that gate, while
 * SpawnQueue, GatePositions and AffectedShurikens outlast the exit. The multiply systems read
 * these marks before they clone and write them on what they clone, so a copy born inside a gate
 * does not set the same gate off again.
 */
#include "_Game/Sources/Features/Interactables/Systems/InteractableSystems.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Interactables/Config/InteractablesConfig.h"
#include "_Game/Sources/Features/Interactables/SpawnQueueExtension.h"
#include "_Game/Sources/Features/Items/Config/SkillType.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_KelmaroCommon/Scripts/Extensions/NWObjectExtensions.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>

namespace Kelmaro {

namespace {

/// Two gates nearer than this are one gate for a shuriken.
constexpr float SameGateDistance = 0.1f;

/// The inner faces of the board's side walls stand at x = -5.0 and 5.0.
constexpr float WallX = 5.0f;

// An entity without a transform counts as standing at the origin.
Engine::Vector3 PositionOf(GameEntity entity) {
    return entity.hasTransform() ? entity.transform().instance->position() : Engine::Vector3();
}

// Zero without a body, so scaling or turning the result stays harmlessly at zero.
Engine::Vector2 VelocityOf(GameEntity entity) {
    return entity.hasRigidbody2D() ? entity.rigidbody2D().value->velocity() : Engine::Vector2();
}

void SetVelocity(GameEntity entity, Engine::Vector2 velocity) {
    if (entity.hasRigidbody2D()) {
        entity.rigidbody2D().value->velocity(velocity);
    }
}

/// The entity of an object that the pool has just handed out, which its bridge made as it came out.
GameEntity EntityOf(const Engine::Ref<Engine::GameObject>& object) {
    // An object without a bridge gives a null entity; callers test IsNull before they write
    // components to it.
    const Engine::Ref<GameObjectEntity> bridge = object->GetComponent<GameObjectEntity>();
    return bridge ? bridge->Entity() : GameEntity();
}

} // namespace

Engine::Vector3 GateCopyPosition(Engine::Vector3 bubble, float radius, Engine::Vector3 direction) {
    // A centre comes no nearer to a wall than its radius: with radius 0.5 the limit is 4.5, so a
    // bubble at x = 4.2 copied along direction.x = 1 lands at 4.5, not 5.2. The floor of 0 matters
    // for a radius above 5, where std::clamp would otherwise get a lower bound above its upper
    // one, which is undefined.
    const float limit = std::max(WallX - radius, 0.0f);
    const float x = std::clamp(bubble.x + 2.0f * radius * direction.x, -limit, limit);
    // The direction's z is dropped to keep the copy in the board's plane, so the shift seen there
    // can be shorter than two radii.
    return {x, bubble.y + 2.0f * radius * direction.y, 0.0f};
}

ShurikenHitBumperSystem::ShurikenHitBumperSystem(Contexts& contexts)
    : Collision2DReactiveSystem(contexts, CollisionEventType::Enter) {}

void ShurikenHitBumperSystem::Execute(InputEntity /*contact*/, GameEntity shuriken, GameEntity bumper) {
    if (!shuriken.isEnabled()) {
        return;
    }
    shuriken.ReplaceBounceCount(shuriken.hasBounceCount() ? shuriken.bounceCount().value + 1 : 1);
    // Scales the vector and keeps its course: (3, 4) with factor 2 becomes (6, 8), so the speed
    // goes from 5 to 10.
    SetVelocity(shuriken, VelocityOf(shuriken) * bumper.bumper().velocityMultiplier);
    // BumperBehaviour::OnHit answers this flag and clears it again.
    bumper.isHit(true);
}

MultiplyBubblesSystem::MultiplyBubblesSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

void MultiplyBubblesSystem::Execute(InputEntity /*contact*/, GameEntity gate, GameEntity bubble) {
    if (!_config->gatesMultiplyBubbles) {
        return;
    }
    const int gateID = gate.id().value;
    // The parent covers a copy still inside the gate that made it; the queue covers one that has
    // left, since RemoveMultiplyParentSystem removes the parent but not the queue.
    if ((bubble.hasSpawnParent() && bubble.spawnParent().entityID == gateID) ||
        SpawnQueueExtension::HasInSpawnQueue(bubble, gateID)) {
        return;
    }
    const Engine::Ref<Engine::GameObject> template_ =
        bubble.bubble().config ? bubble.bubble().config->template_ : nullptr;
    // Without a circle collider the radius stays 0, and the copy starts on the bubble's own spot,
    // limited only by the walls.
    float radius = 0.0f;
    if (bubble.hasGameObject()) {
        if (const auto circle = bubble.gameObject().instance->GetComponent<Engine::CircleCollider2D>()) {
            radius = circle->radius();
        }
    }
    const Engine::Vector3 position = PositionOf(bubble);
    const Engine::Vector3 at = GateCopyPosition(position, radius, Engine::Random::onUnitSphere());
    // Comes before the template check, so the gate pauses even when there is nothing to clone.
    gate.isGatePaused(true);
    if (!template_) {
        return;
    }
    const float now = Engine::Time::time();
    // Starts at 1 because the bubble itself is the first of the number: a multiplier of 3 makes
    // two copies, and 1 makes none.
    for (int i = 1; i < gate.gateMultiplier().multiplier; ++i) {
        const Engine::Ref<Engine::GameObject> copy = _pool->Create(template_, at, Engine::Quaternion());
        if (const auto body = copy->GetComponent<Engine::Rigidbody2D>()) {
            // The copy starts from rest and falls under full gravity; with the trigger flag off
            // below, it is a solid body that others can bump into.
            body->gravityScale(1.0f);
            body->velocity({});
        }
        if (const auto collider = copy->GetComponent<Engine::Collider2D>()) {
            collider->isTrigger(false);
        }
        NWObjectExtensions::ChangeLayersRecursively(copy, _bubblesConfig->burstBubbleLayer);
        const GameEntity entity = EntityOf(copy);
        if (entity.IsNull()) {
            continue;
        }
        entity.ReplaceSpawnParent(gateID, now);
        entity.isHit(true);
        // The copy inherits the bubble's parent gate as well as this one. If the bubble still has
        // gate 7 as its parent when it enters gate 9, a fresh copy's queue reads 7, 9, and neither
        // gate will multiply it.
        if (bubble.hasSpawnParent()) {
            SpawnQueueExtension::AddToSpawnQueue(entity, bubble.spawnParent().entityID);
        }
        SpawnQueueExtension::AddToSpawnQueue(entity, gateID);
    }
}

MultiplyShurikensSystem::MultiplyShurikensSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool MultiplyShurikensSystem::IsDescendedFrom(GameEntity gate, GameEntity shuriken) const {
    const int gateID = gate.id().value;
    if (shuriken.hasSpawnParent() && shuriken.spawnParent().entityID == gateID) {
        return true;
    }
    if (SpawnQueueExtension::HasInSpawnQueue(shuriken, gateID)) {
        return true;
    }
    if (shuriken.hasGatePositions()) {
        const Engine::Vector3 here = PositionOf(gate);
        const auto near = [&](const Engine::Vector3& passed) {
            return glm::distance(passed, here) <= SameGateDistance;
        };
        if (std::ranges::any_of(shuriken.gatePositions().value, near)) {
            return true;
        }
    }
    return gate.hasAffectedShurikens() && std::ranges::find(gate.affectedShurikens().value, shuriken.id().value) !=
                                              gate.affectedShurikens().value.end();
}

void MultiplyShurikensSystem::Execute(InputEntity /*contact*/, GameEntity gate, GameEntity shuriken) {
    if (!_config->gatesMultiplyShurikens || IsDescendedFrom(gate, shuriken)) {
        return;
    }
    const int gateID = gate.id().value;
    const int count = gate.gateMultiplier().multiplier;
    const float angle = _config->gatesAngleBetweenShurikens;
    // Turns the shuriken to one edge of the fan, and the copies step across from there. With three
    // shurikens 10 degrees apart, base lies at -10 from the old course and the copies at 10 and 20
    // from base, so the fan is -10, 0 and 10.
    const Engine::Vector2 base = Engine::Rotated(VelocityOf(shuriken), -angle * float(count - 1) / 2.0f);
    SetVelocity(shuriken, base);

    // Gathered in a local list, which takes in the shuriken and the copies and is stored on the
    // gate at the end.
    std::vector<int> affected = gate.hasAffectedShurikens() ? gate.affectedShurikens().value : std::vector<int>();
    affected.push_back(shuriken.id().value);
    const Engine::Vector3 gatePosition = PositionOf(gate);
    std::vector<Engine::Vector3> passed =
        shuriken.hasGatePositions() ? shuriken.gatePositions().value : std::vector<Engine::Vector3>();
    passed.push_back(gatePosition);
    // This mark stays on the shuriken, so it cannot be multiplied again at this spot.
    shuriken.ReplaceGatePositions(std::move(passed));

    const float now = Engine::Time::time();
    // The skill bonus is a fraction added to normal size: 0.25 gives a scale of 1.25.
    const float scale = 1.0f + _skillService->GetSkillBonus(SkillType::BiggerShuriken);
    for (int i = 1; i < count; ++i) {
        const Engine::Ref<Engine::GameObject> copy =
            _pool->Create(_shurikenConfig->template_, PositionOf(shuriken), Engine::Quaternion());
        copy->transform()->localScale(Engine::Vector3(scale));
        if (const auto body = copy->GetComponent<Engine::Rigidbody2D>()) {
            body->isKinematic(false);
            body->velocity(Engine::Rotated(base, angle * float(i)));
        }
        if (const auto collider = copy->GetComponent<Engine::Collider2D>()) {
            collider->enabled(true);
        }
        const GameEntity entity = EntityOf(copy);
        if (entity.IsNull()) {
            continue;
        }
        // Hands on the gate that the shuriken itself came from, so that the copy is barred there
        // as well.
        if (shuriken.hasSpawnParent()) {
            SpawnQueueExtension::AddToSpawnQueue(entity, shuriken.spawnParent().entityID);
        }
        entity.ReplaceSpawnParent(gateID, now);
        entity.ReplaceSpawnTimestamp(now);
        affected.push_back(entity.id().value);
        // Still bars the copy from this gate after its exit has removed the SpawnParent set above.
        entity.ReplaceGatePositions({gatePosition});
    }
    if (_config->gateDestroyedByShuriken && gate.hasGameObject()) {
        _pool->Destroy(gate.gameObject().instance);
    }
    // The gate may just have gone back to the pool, so the list is stored only while its entity is
    // enabled.
    if (gate.isEnabled()) {
        gate.ReplaceAffectedShurikens(std::move(affected));
    }
}

RemoveMultiplyParentSystem::RemoveMultiplyParentSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Exit) {}

void RemoveMultiplyParentSystem::Execute(InputEntity /*contact*/, GameEntity gate, GameEntity leaving) {
    if (!leaving.hasSpawnParent()) {
        return;
    }
    // The exit counts only for the gate that is the current parent. Leaving some other gate that
    // it overlaps must not free a copy from the one that made it.
    const GameEntity parent = GetEntityWithId(_contexts.game(), leaving.spawnParent().entityID);
    if (parent.isEnabled() && parent.hasGateMultiplier() && parent == gate) {
        leaving.RemoveSpawnParent();
    }
}

SplitShurikenSystem::SplitShurikenSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

void SplitShurikenSystem::Execute(InputEntity /*contact*/, GameEntity shuriken, GameEntity splitter) {
    // The splitter's object goes only at the end of the frame; until then it must not split anything else.
    if (!splitter.isShurikenSplitter() || !shuriken.isEnabled() || !shuriken.hasGameObject()) {
        return;
    }
    // From here on, both the check above and FilterTriggerEntity refuse this splitter.
    splitter.isShurikenSplitter(false);
    // Read before either half is turned, because both new courses start from this one.
    const Engine::Vector2 velocity = VelocityOf(shuriken);
    const Engine::Vector3 at = PositionOf(splitter);
    shuriken.transform().instance->position(at);

    // Cloned from the flying shuriken itself, not from the configured template that gates use.
    const Engine::Ref<Engine::GameObject> copy =
        _pool->CreateUnique(shuriken.gameObject().instance, at, Engine::Quaternion());
    // One draw serves both halves: at 15 degrees one turns by -15 and the other by 15, which
    // leaves 30 between them.
    const float angle = Engine::Random::Range(_config->splitterAngleRandomRange.x, _config->splitterAngleRandomRange.y);
    SetVelocity(shuriken, Engine::Rotated(velocity, -angle));
    if (const auto body = copy->GetComponent<Engine::Rigidbody2D>()) {
        body->isKinematic(false);
        body->velocity(Engine::Rotated(velocity, angle));
    }
    if (const auto collider = copy->GetComponent<Engine::Collider2D>()) {
        collider->enabled(true);
    }
    // The copy flies on the same clock as every other shuriken, so a split cannot keep the sling phase alive.
    if (const GameEntity entity = EntityOf(copy); !entity.IsNull()) {
        entity.ReplaceSpawnTimestamp(Engine::Time::time());
    }
    if (splitter.hasCollider2D()) {
        splitter.collider2D().value->enabled(false);
    }
    if (splitter.hasGameObject()) {
        _pool->Destroy(splitter.gameObject().instance);
    }
}

} // namespace Kelmaro
