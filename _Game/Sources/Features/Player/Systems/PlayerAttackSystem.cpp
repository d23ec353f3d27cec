/*
 * Runs the player's attack turn from a change of the combat clock to the moment the clock is moved
 * on. Execute picks one target for the whole turn and starts Shoot, which launches the bullets one
 * by one through FireBullet. Each bullet is flown by a tween that ends in Hit, where the damage is
 * worked out and handed over as a request entity. The routine and the tweens share one lifetime,
 * so renewing it stops both. Entities can end during any wait, so they are checked again after it.
 */
#include "_Game/Sources/Features/Player/Systems/PlayerAttackSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Combat/Components/CombatComponents.h"
#include "_Game/Sources/Features/Combat/Components/CriticalHitRequestComponent.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Player/Services/PlayerService.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace Kelmaro {

namespace {

/// Seconds of real time between the start of the turn and its first shot.
constexpr float TurnStartDelay = 0.25f;
/// Bullets aim this far above a target's feet.
constexpr float AimHeight = 0.2f;

/// Where a live target's scene object stands; an ended entity has none.
std::optional<Engine::Vector3> TargetPosition(GameEntity target) {
    // The order matters: each check makes the next one valid to ask, and the last covers a
    // component whose scene object is gone.
    if (!target.isEnabled() || !target.hasTransform() || !target.transform().instance) {
        return std::nullopt;
    }
    return target.transform().instance->position();
}

} // namespace

// Killed enemies can still be enabled entities, so the group leaves them out to keep them from
// being chosen as targets.
PlayerAttackSystem::PlayerAttackSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CombatClock())),
      _contexts(contexts),
      _liveEnemies(
          contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::Enemy()}).NoneOf({GameMatcher::Killed()}))) {}

// The collector reports the clock whatever its state, so this narrows it to the player's attack
// during gameplay. For a killed player the turn does not start, and the clock is not moved on from
// here.
bool PlayerAttackSystem::Filter(GameEntity entity) const {
    MetaContext& meta = _contexts.meta();
    if (!meta.hasGameState() || meta.gameState().current != GameState::Gameplay) {
        return false;
    }
    if (!entity.hasCombatClock() || entity.combatClock().current != CombatClockState::PlayerAttack) {
        return false;
    }
    return !_contexts.game().playerEntity().isKilled();
}

void PlayerAttackSystem::Execute(std::span<const GameEntity> entities) {
    // One clock, so one turn; a turn that is somehow still running must not pass this one on.
    _turn.Renew();
    // Flights stopped by the renewal never reach Hit, which otherwise removes their objects, so
    // they are destroyed here. The exchange leaves the list empty for the new turn.
    for (const Engine::Ref<Engine::GameObject>& left : std::exchange(_inFlight, {})) {
        Engine::Destroy(left);
    }
    const GameEntity target = ChooseTarget();
    if (target.IsNull()) {
        Engine::Log::Info("No enemies");
        // Without a target no routine runs that could pass the turn on later, so the clock has to
        // move here or the fight would stay in this state.
        _contexts.game().combatClock().ProgressClock(_contexts);
        return;
    }
    Engine::StartRoutine(_turn, Shoot(entities.front(), target));
}

// Only the x axis counts, so height and depth do not affect the choice. A player or an enemy
// without a scene object is treated as standing at x = 0. Returns a null entity when no enemy is
// left.
GameEntity PlayerAttackSystem::ChooseTarget() {
    std::vector<GameEntity> enemies = _liveEnemies.GetEntities().ToVector();
    if (enemies.empty()) {
        return {};
    }
    const GameEntity player = _contexts.game().playerEntity();
    const float playerX = TargetPosition(player).value_or(Engine::Vector3(0.0f)).x;
    const auto distance = [playerX](GameEntity enemy) {
        return std::abs(TargetPosition(enemy).value_or(Engine::Vector3(0.0f)).x - playerX);
    };
    // Farthest first, so that the nearest along the ground is the last.
    std::ranges::stable_sort(enemies, [&](GameEntity a, GameEntity b) { return distance(a) > distance(b); });
    // On a tie the later one in the group wins, since the sort is stable: with the player at 0 and
    // enemies at 5, -2 and 2, the distances 5, 2, 2 keep their order and the enemy at 2 is taken.
    return enemies.back();
}

// The shots run strictly in sequence. With the default timings, two shots take 0.25 + 2 * (0.25 +
// 5 + 0.5) = 11.75 seconds before the clock moves on.
Engine::Task<> PlayerAttackSystem::Shoot(GameEntity clock, GameEntity target) {
    co_await Engine::RealSeconds(TurnStartDelay);
    // The clock's entity ends with the run, and so does a turn still under way: it must never pass on the next
    // run's clock.
    if (!clock.isEnabled()) {
        co_return;
    }
    const GameEntity player = _contexts.game().playerEntity();
    // Read once, so a change to the stat during the turn counts from the next turn. With 0 shots
    // the loop is skipped and the turn passes on after the start delay.
    const int shots = player.hasMultipleAttack() ? player.multipleAttack().value : 0;
    for (int shot = 0; shot < shots; ++shot) {
        const GameEntity shooter = _contexts.game().playerEntity();
        if (shooter.isEnabled()) {
            // SetPlayerAttackSystem reacts to this flag and lowers it again, which lets the next
            // shot raise it anew.
            shooter.isPlayerAttack(true);
        }
        co_await Engine::RealSeconds(_config->bulletTemplateSpawnDelay);
        if (!clock.isEnabled()) {
            co_return;
        }
        co_await FireBullet(target);
        co_await Engine::RealSeconds(_config->postAttackDelay);
        // Also covers a run that ended during the flight, since FireBullet does not check the
        // clock itself.
        if (!clock.isEnabled()) {
            co_return;
        }
    }
    if (_contexts.game().hasCombatClock()) {
        _contexts.game().combatClock().ProgressClock(_contexts);
    }
}

Engine::Task<> PlayerAttackSystem::FireBullet(GameEntity target) {
    const GameEntity startPoint = _contexts.game().vacuumProjectileStartPointEntity();
    if (!startPoint.isEnabled() || !startPoint.hasGameObject() || !startPoint.gameObject().instance) {
        // Without a start point the shot is skipped along with its flight time; Shoot carries on,
        // so the turn still passes.
        co_return;
    }
    const Engine::Vector3 start = startPoint.gameObject().instance->transform()->position();
    const Engine::Ref<Engine::GameObject> object =
        Engine::Instantiate(_config->bulletTemplate, {.position = start, .rotation = Engine::Quaternion()});
    const Engine::Ref<Engine::Transform> transform = object->transform();
    transform->localScale(Engine::Vector3(1.0f));
    // The bullet has a scene object and an entity that stands for it. Hit has to end both, and the
    // object is also listed so that a new turn can remove it in mid-flight.
    const GameEntity bullet = _contexts.game().CreateEntity();
    bullet.AddGameObject(object);
    _inFlight.push_back(object);
    if (_config->attackClip) {
        _audioService->Play(_config->attackClip);
    }

    // The bullet flies to where its target last stood, so that it never follows a pooled object's next occupant.
    auto aim = std::make_shared<Engine::Vector3>(TargetPosition(target).value_or(start) +
                                                 Engine::Vector3(0.0f, AimHeight, 0.0f));
    const float spin = _config->bulletRotationSpeed;
    // The aim is shared between both callbacks, so Hit gets the last position seen even if the
    // target has ended since. The captured handles are copies, because the callbacks can run after
    // this routine has moved on.
    Engine::Tweens::Value(transform, 0.0f, 1.0f, _config->attackDuration,
                          [transform, target, start, aim, spin](float fraction) {
                              if (const auto position = TargetPosition(target)) {
                                  *aim = *position + Engine::Vector3(0.0f, AimHeight, 0.0f);
                              }
                              // Interpolates from the fixed start to the current aim, so the path
                              // bends with a moving target and still arrives at fraction 1.
                              // Halfway from 0 towards 4 the bullet is at 2; if the target has
                              // moved to 6, it is at 3.
                              transform->position(Engine::Lerp(start, *aim, fraction));
                              // Builds on the previous rotation instead of the fraction, so each
                              // call adds one step.
                              transform->rotation(Engine::RotationZ(-spin) * transform->rotation());
                          })
        .SetEase(Engine::Ease::Linear)
        .SetOwner(_turn)
        .OnComplete([this, target, bullet, object, aim] { Hit(target, bullet, object, *aim); });
    // This is a separate timer beside the tween, and Hit is called by the tween. Code placed after
    // this wait must not assume that the hit has already landed.
    co_await Engine::RealSeconds(_config->attackDuration);
}

// Cleans up the bullet first, so that the early return below leaves neither its object nor its
// entity behind.
void PlayerAttackSystem::Hit(GameEntity target, GameEntity bullet, Engine::Ref<Engine::GameObject> object,
                             Engine::Vector3 aim) {
    // The object goes even when a reset of the run's entities has ended the bullet's entity.
    std::erase(_inFlight, object);
    Engine::Destroy(object);
    if (bullet.isEnabled()) {
        bullet.Destroy();
    }
    const GameEntity player = _contexts.game().playerEntity();
    // A target that has gone back to the pool is no more: its object may already stand for another enemy.
    if (!player.isEnabled() || !target.isEnabled()) {
        return;
    }
    const int damage = CalculateDamage(target);
    if (_config->bulletExplosionTemplate) {
        const Engine::Ref<Engine::GameObject> explosion =
            _poolService->Create(_config->bulletExplosionTemplate, aim, Engine::Quaternion());
        explosion->transform()->localScale(Engine::Vector3(0.5f));
    }
    const bool hurt = player.hasHealth() && player.hasMaxHealth() && player.health().value < player.maxHealth().value;
    // The stat only switches healing on; the request carries the bullet's full damage. It is
    // decided before this bullet's damage request exists, so a killing blow can still heal, while
    // a hit on an enemy already marked killed does not.
    if (hurt && player.hasLifesteal() && player.lifesteal().value > 0 && !target.isKilled()) {
        _contexts.game().ReplaceLifestealRequest(damage);
    }
    // Each hit gets an entity of its own, so requests from several hits cannot overwrite one
    // another. Damage of 0 is sent as well.
    _contexts.game().CreateEntity().AddDealDamageRequest(target, damage);
}

// Not a plain query: each call rolls for a critical hit and may create a request for it. Call it
// once per bullet, and use PlayerService for display.
int PlayerAttackSystem::CalculateDamage(GameEntity target) {
    const GameEntity player = _contexts.game().playerEntity();
    const int attack = player.hasDamage() ? player.damage().value : 0;
    int damage = BoostedAttackDamage(attack, _upgradesService->GetDamageBonus(),
                                     _perksService->GetCurrentUpgradeValue(BoostType::AttackBoost),
                                     _skillService->GetSkillBonus(SkillType::AttackBoost));
    const float critChance = player.hasCritChance() ? player.critChance().value : 0.0f;
    if (Engine::Random::value() < critChance) {
        _contexts.game().CreateEntity().AddCriticalHitRequest(target);
        const int modifier = player.hasCritDamageModifier() ? player.critDamageModifier().value : 0;
        damage *= modifier + 1;
    }
    // Armour comes off after the critical multiplier: 10 damage with modifier 1 against armour 4
    // gives 20 - 4 = 16, where the other order would give 12. Armour above the damage yields 0 and
    // never a negative hit.
    if (target.hasArmor()) {
        damage = std::max(0, damage - target.armor().value);
    }
    return damage;
}

} // namespace Kelmaro
