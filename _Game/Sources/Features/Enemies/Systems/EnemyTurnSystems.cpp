/*
 * Runs an enemy turn as a coroutine: a clock change passes Filter, Execute orders the live enemies
 * and starts Turn, and Turn awaits Act for one enemy after another before it moves the clock on.
 * The two derived systems differ in the clock state they answer to and in their Act. They meet in
 * the steps-done count, which walking raises and melee enemies need before they strike. Time
 * passes at each await, so the clock and the entities are tested again before the code acts on
 * them. Damage leaves as a request entity and is not applied here.
 */
#include "_Game/Sources/Features/Enemies/Systems/EnemyTurnSystems.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>

namespace Kelmaro {

namespace {

// Gives an empty reference both for a disabled entity and for one without a transform, so callers
// need a single test.
Engine::Ref<Engine::Transform> TransformOf(GameEntity entity) {
    return entity.isEnabled() && entity.hasTransform() ? entity.transform().instance : Engine::Ref<Engine::Transform>();
}

void Trigger(GameEntity entity, const Engine::Animator::ParameterId& trigger) {
    if (entity.isEnabled() && entity.hasAnimator() && entity.animator().value) {
        entity.animator().value->SetTrigger(trigger);
    }
}

EnemyType TypeOf(GameEntity enemy) {
    return enemy.hasEnemyType() ? enemy.enemyType().Value : EnemyType::Default;
}

// An enemy without the count reads as 0, so its first finished walk sets it to 1.
int StepsOf(GameEntity enemy) {
    return enemy.hasStepsDone() ? enemy.stepsDone().Value : 0;
}

} // namespace

EnemyTurnSystem::EnemyTurnSystem(Contexts& contexts, CombatClockState state)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())),
      _contexts(contexts),
      _state(state),
      _enemies(contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Enemy()}).NoneOf({GameMatcher::Killed()}))) {}

// Both derived systems collect the same clock changes; this lets through the system whose state
// has come.
bool EnemyTurnSystem::Filter(GameEntity entity) const {
    return entity.hasCombatClock() && entity.combatClock().current == _state;
}

std::vector<GameEntity> EnemyTurnSystem::TurnOrder() const {
    std::vector<GameEntity> enemies = _enemies.GetEntities().ToVector();
    const Engine::Ref<Engine::Transform> player = TransformOf(_contexts.game().playerEntity());
    if (!player) {
        return enemies;
    }
    const Engine::Vector3 from = player->position();
    const auto distance = [&from](GameEntity enemy) {
        const Engine::Ref<Engine::Transform> transform = TransformOf(enemy);
        // An enemy without a transform gets distance 0 and so acts early: keys 4, 0 and 2 give the
        // order second, third, first.
        return transform ? glm::length(transform->position() - from) : 0.0f;
    };
    std::vector<std::pair<float, GameEntity>> keyed;
    keyed.reserve(enemies.size());
    for (const GameEntity& enemy : enemies) {
        keyed.emplace_back(distance(enemy), enemy);
    }
    // The projection compares the stored distance alone, so entities need no ordering of their own
    // and each distance is measured once.
    std::ranges::stable_sort(keyed, {}, &std::pair<float, GameEntity>::first);
    std::vector<GameEntity> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [key, enemy] : keyed) {
        ordered.push_back(enemy);
    }
    return ordered;
}

void EnemyTurnSystem::Execute(std::span<const GameEntity> entities) {
    for (const GameEntity& clock : entities) {
        if (clock != _lastClock) {
            // The clock is made once a run; a new one means that whatever is left of the last run must end.
            _turns.Renew();
            _lastClock = clock;
        }
        // The order is fixed once per turn: an enemy that appears later waits for the next turn,
        // and one that is gone by its turn is passed over in Turn.
        Engine::StartRoutine(_turns, Turn(TurnOrder(), clock));
    }
}

// Takes the list by value because the coroutine can outlive the Execute call that built it. An
// empty list skips the loop and moves the clock on without waiting.
Engine::Task<> EnemyTurnSystem::Turn(std::vector<GameEntity> enemies, GameEntity clock) {
    for (const GameEntity& enemy : enemies) {
        if (!RunGoesOn(clock)) {
            co_return;
        }
        if (enemy.isEnabled()) {
            co_await Act(enemy, clock);
        } else {
            co_await Engine::NextFrame();
        }
    }
    // The last enemy's await may have outlasted the run, so the clock is tested once more before
    // it is moved.
    if (RunGoesOn(clock) && clock.hasCombatClock()) {
        clock.combatClock().ProgressClock(_contexts);
    }
}

MoveEnemySystem::MoveEnemySystem(Contexts& contexts) : EnemyTurnSystem(contexts, CombatClockState::EnemyMove) {}

Engine::Task<> MoveEnemySystem::Act(GameEntity enemy, GameEntity clock) {
    const Engine::Ref<Engine::Transform> transform = TransformOf(enemy);
    // With a step count of 3, an enemy walks at 0, 1 and 2 steps done and stands from 3 on. Ranged
    // enemies do not walk at all.
    if (!transform || StepsOf(enemy) >= _config->stepCount || TypeOf(enemy) == EnemyType::Ranged) {
        co_await Engine::NextFrame();
        co_return;
    }
    const Engine::Vector3 from = transform->position();
    const Engine::Vector3 to = from + _config->MoveVector;
    // The tween runs beside this coroutine, and the await below lasts equally long, which holds
    // the next enemy back until the walk is over. Interpolating between two fixed ends keeps frame
    // times from adding up to an error in the step's length.
    Engine::Tweens::Value(transform, 0.0f, 1.0f, _config->moveDuration, [transform, from, to](float t) {
        transform->position(Engine::Lerp(from, to, t));
    }).SetOwner(_turns);
    co_await Engine::RealSeconds(_config->moveDuration);
    if (RunGoesOn(clock) && enemy.isEnabled()) {
        // Counted after the walk, so a walk cut short by the end of the run adds no step.
        enemy.ReplaceStepsDone(StepsOf(enemy) + 1);
    }
}

EnemyAttackSystem::EnemyAttackSystem(Contexts& contexts) : EnemyTurnSystem(contexts, CombatClockState::EnemyAttack) {}

// Damage 10 against armor 3 gives 7; damage 3 against armor 5 would give -2 and is raised to 0.
int EnemyAttackSystem::DamageThroughArmor(int damage, int armor) {
    return std::max(0, damage - armor);
}

Engine::Task<> EnemyAttackSystem::Act(GameEntity enemy, GameEntity clock) {
    static const Engine::Animator::ParameterId damaged("Damaged");
    static const Engine::Animator::ParameterId attack("Attack");
    const EnemyType type = TypeOf(enemy);
    const GameEntity player = _contexts.game().playerEntity();
    // Only the Melee type has to finish its steps first; Ranged and Default enemies strike from
    // wherever they stand.
    if ((type == EnemyType::Melee && StepsOf(enemy) < _config->stepCount) || !player.isEnabled()) {
        co_await Engine::NextFrame();
        co_return;
    }
    const int damage = enemy.hasDamage() ? enemy.damage().value : 0;
    // The player flinches as the strike begins, before anyone knows whether it lands.
    Trigger(player, damaged);
    Trigger(enemy, attack);
    if (type == EnemyType::Ranged) {
        co_await RangedStrike(enemy, damage, clock);
    } else {
        co_await MeleeStrike(enemy, damage, clock);
    }
}

// The first wait covers the swing, and the player is fetched after it because the entity may have
// changed meanwhile. A dodge returns before the closing delay, so the next enemy follows sooner
// than after a hit.
Engine::Task<> EnemyAttackSystem::MeleeStrike(GameEntity enemy, int damage, GameEntity clock) {
    co_await Engine::RealSeconds(_config->meleeAttackDuration);
    const GameEntity player = _contexts.game().playerEntity();
    // Dodged stands last because it rolls the dice and plays the dodge; the short circuit keeps
    // that from happening when the run or the player is gone.
    if (!RunGoesOn(clock) || !player.isEnabled() || Dodged(player, enemy)) {
        co_return;
    }
    _audioService->PlaySimple(_config->meleeAttackClip);
    Hit(player, enemy, damage);
    co_await Engine::RealSeconds(_config->afterAttackDelay);
}

Engine::Task<> EnemyAttackSystem::RangedStrike(GameEntity enemy, int damage, GameEntity clock) {
    _audioService->PlaySimple(_config->rangeAttackClip);
    const Engine::Ref<Engine::Transform> shooter = TransformOf(enemy);
    const GameEntity player = _contexts.game().playerEntity();
    const Engine::Ref<Engine::Transform> target = TransformOf(player);
    // Without a shooter, a target or a template there is no bullet and no damage, but the turn
    // still takes the usual flight time.
    if (!shooter || !target || !_config->enemyBulletTemplate) {
        co_await Engine::RealSeconds(_config->rangeAttackBulletDuration);
        co_return;
    }
    const Engine::Vector3 start = shooter->position() + 0.35f * Engine::Up;
    const Engine::Ref<Engine::GameObject> bullet =
        Engine::Instantiate(_config->enemyBulletTemplate, {.position = start, .rotation = Engine::Quaternion{}});
    const GameEntity bulletEntity = _contexts.game().CreateEntity();
    bulletEntity.ReplaceGameObject(bullet);
    const Engine::Ref<Engine::Transform> flying = bullet->transform();
    Engine::Vector3 aim = target->position() + 0.15f * Engine::Up;
    Engine::Tweens::Value(flying, 0.0f, 1.0f, _config->rangeAttackBulletDuration,
                          [flying, target, start, aim](float t) mutable {
                              // The bullet follows the player while it flies, and keeps its last aim if it is gone.
                              if (target) {
                                  aim = target->position() + 0.15f * Engine::Up;
                              }
                              flying->position(Engine::Lerp(start, aim, t));
                          })
        .SetEase(Engine::Ease::Linear)
        .SetOwner(_turns)
        .OnComplete([this, bullet, bulletEntity, enemy, damage, clock] {
            if (!RunGoesOn(clock)) {
                return;
            }
            const GameEntity victim = _contexts.game().playerEntity();
            const Engine::Ref<Engine::Transform> at = TransformOf(victim);
            if (at && _config->bulletExplosionTemplate) {
                const Engine::Ref<Engine::GameObject> explosion =
                    _poolService->Create(_config->bulletExplosionTemplate, at->position() + 0.15f * Engine::Up);
                if (explosion) {
                    explosion->transform()->localScale(Engine::Vector3(0.5f));
                }
            }
            Engine::Destroy(bullet);
            if (bulletEntity.isEnabled()) {
                bulletEntity.Destroy();
            }
            // Evasion is rolled when the bullet lands, not when it is fired, and against the
            // player entity of that moment.
            if (victim.isEnabled() && !Dodged(victim, enemy)) {
                Hit(victim, enemy, damage);
            }
        });
    // Matches the flight time, since the hit itself happens in the tween's completion and not in
    // this coroutine.
    co_await Engine::RealSeconds(_config->rangeAttackBulletDuration);
}

bool EnemyAttackSystem::Dodged(GameEntity player, GameEntity enemy) const {
    static const Engine::Animator::ParameterId dodge("Dodge");
    const float chance = player.hasEvasionChance() ? player.evasionChance().value : 0.0f;
    // With a chance of 0.25 a roll of 0.1 dodges and a roll of 0.25 does not; a player without the
    // component has chance 0 and gets hit.
    if (Engine::Random::value() >= chance) {
        return false;
    }
    Trigger(player, dodge);
    if (enemy.isEnabled()) {
        enemy.isMissedAttack(true);
    }
    return true;
}

void EnemyAttackSystem::Hit(GameEntity player, GameEntity /*enemy*/, int damage) const {
    const int armor = player.hasArmor() ? player.armor().value : 0;
    // A strike fully absorbed by armor still creates a request, with damage 0.
    _contexts.game().CreateEntity().ReplaceDealDamageRequest(player, DamageThroughArmor(damage, armor));
}

} // namespace Kelmaro
