/*
 * Takes shurikens from their flight to the end of the sling phase. The contact systems count wall
 * bounces, strip bubble armour and stop a shuriken at the collector, while two polling systems
 * stop those that drop too low or fly too long. These stops go through StopShuriken, whose
 * Destroyed mark wakes FinishShurikenPhaseSystem. That system waits for the other shurikens and
 * for hit bubbles, returns the shurikens to the pool and moves the combat clock on. Changes of the
 * clock in turn drive the two slow-motion systems.
 */
#include "_Game/Sources/Features/Shuriken/Systems/ShurikenFlightSystems.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Pools/ObjectPoolManager.h"

namespace Kelmaro {

// Marks and freezes the shuriken but keeps its object, which FinishShurikenPhaseSystem returns to
// the pool later. It must stay harmless to repeat, because DestroyShurikenByHeightSystem can call
// it again for a shuriken that has already stopped.
void StopShuriken(GameEntity shuriken) {
    shuriken.isDestroyed(true);
    if (shuriken.hasRigidbody2D()) {
        const Engine::Ref<Engine::Rigidbody2D> body = shuriken.rigidbody2D().value;
        // A kinematic body is not moved by gravity or contacts, so with both velocities at zero
        // the shuriken stays where it is.
        body->isKinematic(true);
        body->velocity({});
        body->angularVelocity(0.0f);
    }
    if (shuriken.hasCollider2D()) {
        shuriken.collider2D().value->enabled(false);
    }
}

ShurikenHitObstacleSystem::ShurikenHitObstacleSystem(Contexts& contexts)
    : Collision2DReactiveSystem(contexts, CollisionEventType::Enter) {}

void ShurikenHitObstacleSystem::Execute(InputEntity /*contact*/, GameEntity shuriken, GameEntity /*obstacle*/) {
    if (!shuriken.isEnabled()) {
        return;
    }
    // The first wall adds the component with 1 and later walls replace it, so a third bounce turns
    // 2 into 3.
    shuriken.ReplaceBounceCount(shuriken.hasBounceCount() ? shuriken.bounceCount().value + 1 : 1);
}

void ShurikenHitObstacleSystem::BreakShuriken(GameEntity shuriken) {
    if (!shuriken.isEnabled() || !shuriken.hasGameObject()) {
        return;
    }
    const Engine::Ref<Engine::GameObject> object = shuriken.gameObject().instance;
    if (_config->destroyParticleTemplate) {
        // The burst takes its position from the shuriken's object, so it is created before that
        // object goes back to the pool.
        _poolService->Create(_config->destroyParticleTemplate, object->transform()->position());
    }
    _poolService->Destroy(object);
}

void ShurikenHitObstacleSystem::MirrorVelocity(GameEntity shuriken, const Engine::Collision2D& collision) {
    if (!shuriken.hasRigidbody2D() || collision.contacts().empty()) {
        return;
    }
    const Engine::Vector2 normal = collision.contacts().front().normal;
    const Engine::Ref<Engine::Rigidbody2D> body = shuriken.rigidbody2D().value;
    const Engine::Vector2 velocity = body->velocity();
    // Reflects v as v - 2(v·n)n. With velocity (3, -4) and normal (0, 1) the dot product is -4 and
    // the result is (3, 4). The speed is kept as long as the normal has unit length.
    body->velocity(velocity - 2.0f * glm::dot(velocity, normal) * normal);
}

ShurikenCollisionsBubbleSystem::ShurikenCollisionsBubbleSystem(Contexts& contexts)
    : Collision2DReactiveSystem(contexts, CollisionEventType::Enter) {}

void ShurikenCollisionsBubbleSystem::Execute(InputEntity /*contact*/, GameEntity /*shuriken*/, GameEntity bubble) {
    if (!bubble.isBubbleArmor()) {
        return;
    }
    bubble.isBubbleArmor(false);
    if (bubble.hasCollider2D()) {
        // A trigger has no collision response, so later shurikens pass through the bubble and
        // raise trigger contacts instead of collisions.
        bubble.collider2D().value->isTrigger(true);
    }
}

DestroyShurikenSystem::DestroyShurikenSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

void DestroyShurikenSystem::Execute(InputEntity /*contact*/, GameEntity shuriken, GameEntity /*collector*/) {
    StopShuriken(shuriken);
}

// The group leaves out the held shuriken, whose position the sling sets, but it still contains
// stopped ones.
DestroyShurikenByHeightSystem::DestroyShurikenByHeightSystem(Contexts& contexts)
    : _flying(
          contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Shuriken()}).NoneOf({GameMatcher::Grabbed()}))) {}

void DestroyShurikenByHeightSystem::Execute() {
    for (const GameEntity& shuriken : _flying.GetEntities(_buffer)) {
        if (shuriken.hasTransform() && shuriken.transform().instance->position().y < _config->minHeight) {
            StopShuriken(shuriken);
        }
    }
}

DestroyShurikenByLifetimeSystem::DestroyShurikenByLifetimeSystem(Contexts& contexts)
    : _flying(
          contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Shuriken()}).NoneOf({GameMatcher::Destroyed()}))) {}

void DestroyShurikenByLifetimeSystem::Execute() {
    const float now = Engine::Time::time();
    // StopShuriken adds Destroyed, which takes the entity out of this group, so the loop runs over
    // the buffer and not over the live group.
    for (const GameEntity& shuriken : _flying.GetEntities(_buffer)) {
        if (!shuriken.hasSpawnTimestamp()) {
            // A copy made in flight carries no throw time; its flight is timed from when it is first seen free.
            if (!shuriken.isGrabbed()) {
                shuriken.AddSpawnTimestamp(now);
            }
            continue;
        }
        // With a lifetime of 5 and a stamp of 12, a shuriken still flies at exactly 17 and stops
        // at the first step after that.
        if (now > shuriken.spawnTimestamp().value + _config->shurikenLifetime) {
            StopShuriken(shuriken);
        }
    }
}

// Either event can be the one that lets the phase end: a shuriken stops, or a bubble that held it
// open loses its Bubble component.
FinishShurikenPhaseSystem::FinishShurikenPhaseSystem(Contexts& contexts)
    : _contexts(contexts),
      _collector(contexts.game().CreateCollector(GameMatcher::Destroyed().Added(), GameMatcher::Bubble().Removed())),
      _shurikens(contexts.game().GetGroup(GameMatcher::Shuriken())),
      _hitBubbles(contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Bubble(), GameMatcher::Hit()}))) {}

void FinishShurikenPhaseSystem::Clear() {
    _collector.ClearCollectedEntities();
    // Without this reset the next Execute would repeat the check although nothing had been
    // collected.
    _waitingForBubbles = false;
}

void FinishShurikenPhaseSystem::Execute() {
    // The count is read before the clearing, and the clearing comes before TryFinish, so that
    // events raised by TryFinish's own pool returns stay collected for the next run.
    const bool triggered = _collector.count() > 0;
    _collector.ClearCollectedEntities();
    if (triggered || _waitingForBubbles) {
        const bool wasWaiting = _waitingForBubbles;
        _waitingForBubbles = TryFinish();
        // Only the start of a wait is stamped; a new stamp on every frame would keep pushing the
        // time limit back.
        if (_waitingForBubbles && !wasWaiting) {
            _waitingSince = Engine::Time::time();
        }
    }
}

// False means either that the phase cannot end yet or that it has just ended. In both cases the
// caller stops polling, and a new collected event has to start the next check.
bool FinishShurikenPhaseSystem::TryFinish() {
    GameContext& game = _contexts.game();
    if (!game.hasCombatClock() || game.combatClock().current != CombatClockState::ShurikenFly) {
        return false;
    }
    for (const GameEntity& shuriken : _shurikens.GetEntities(_buffer)) {
        // One shuriken that has not stopped is enough to give up here without polling, since its
        // own stop will raise the next Destroyed event.
        if (!shuriken.isDestroyed()) {
            return false;
        }
    }
    Common::IObjectPoolService* pool = nullptr;
    // Several pools may be bound; only an ObjectPoolManager qualifies, and the last one in the
    // list wins.
    for (Common::IObjectPoolService* candidate : _pools.all()) {
        if (dynamic_cast<Common::ObjectPoolManager*>(candidate) != nullptr) {
            pool = candidate;
        }
    }
    if (pool == nullptr) {
        throw Engine::Error("The sling phase returns its shurikens to the default object pool, but none is bound: "
                            "give the core scene an ObjectPoolInstaller.");
    }
    // A bubble that the board keeps in motion (a moving bumper, a copy that fell outside the walls and past the
    // collector) would hold the phase open for ever: it gets as long to settle as a shuriken gets to fly.
    const bool waitedLongEnough =
        _waitingForBubbles && Engine::Time::time() > _waitingSince + _config->shurikenLifetime;
    bool moving = false;
    for (const GameEntity& bubble : _hitBubbles.GetEntities(_buffer)) {
        // A hit bubble without a rigid body has no velocity to wait for, so it does not hold the
        // phase open.
        if (!bubble.hasRigidbody2D()) {
            continue;
        }
        if (bubble.hasTransform() && bubble.hasGameObject() &&
            bubble.transform().instance->position().y < _config->minHeight) {
            // Fallen below the board without touching the collector: it is lost, like a shuriken there.
            pool->Destroy(bubble.gameObject().instance);
            continue;
        }
        const Engine::Vector2 velocity = bubble.rigidbody2D().value->velocity();
        const double speedSquared = double(velocity.x) * double(velocity.x) + double(velocity.y) * double(velocity.y);
        // Compares squares to avoid a root: 0.01 stands for a speed of 0.1 units a second. A
        // velocity of (0.06, 0.06) gives 0.0072 and counts as at rest.
        if (speedSquared > 0.01) {
            moving = true;
        }
    }
    // True keeps the caller checking every frame. With a lifetime of 5, a wait that began at 20
    // ends at the first check after 25, even if a bubble still moves.
    if (moving && !waitedLongEnough) {
        return true;
    }
    for (const GameEntity& shuriken : _shurikens.GetEntities(_buffer)) {
        if (shuriken.hasGameObject()) {
            pool->Destroy(shuriken.gameObject().instance);
        }
    }
    if (game.hasShurikenCount()) {
        // One-time shurikens last for a single phase, while the permanent count carries over.
        // UsedCount is not touched here.
        game.shurikenCount().OneTimeCount = 0;
    }
    // The clock moves last, so that whatever reacts to its change finds the shurikens returned and
    // the one-time ammunition cleared.
    game.combatClock().ProgressClock(_contexts);
    return false;
}

StartShurikenSlowMotionSystem::StartShurikenSlowMotionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool StartShurikenSlowMotionSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && (entity.combatClock().current == CombatClockState::ShurikenFly ||
                                       entity.combatClock().current == CombatClockState::ShurikenSpin);
}

void StartShurikenSlowMotionSystem::Execute(std::span<const GameEntity> /*entities*/) {
    // The real-time turns move the clock on during a pause too; the pause holds the time scale until it ends.
    if (_contexts.game().isPaused()) {
        return;
    }
    Engine::Time::timeScale(_config->shootTimeScale);
}

FinishShurikenSlowMotionSystem::FinishShurikenSlowMotionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())), _contexts(contexts) {}

bool FinishShurikenSlowMotionSystem::Filter(GameEntity entity) const {
    // Looking at the previous state as well rejects the change that leaves the flight, so
    // re-arming the sling straight after a throw does not restore normal time.
    return entity.hasCombatClock() && entity.combatClock().current != CombatClockState::ShurikenFly &&
           entity.combatClock().previous != CombatClockState::ShurikenFly;
}

void FinishShurikenSlowMotionSystem::Execute(std::span<const GameEntity> /*entities*/) {
    if (_contexts.game().isPaused()) {
        return;
    }
    Engine::Time::timeScale(1.0f);
}

} // namespace Kelmaro
