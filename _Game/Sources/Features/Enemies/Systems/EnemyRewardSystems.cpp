/*
 * Pays out what killed enemies leave behind: coins that fly to the counter and shots for the
 * sling. The coin system splits each reward, takes its coins through a fall, a rest and a flight,
 * and adds a coin's value to the round's resources only on arrival, while the leftover follows on
 * a timer of the same total length. The ammunition system works the other way round: it raises the
 * count at once and then plays a drop that is only for show.
 */
#include "_Game/Sources/Features/Enemies/Systems/EnemyRewardSystems.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/Enemies/Services/EnemyRewards.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro {

namespace {

// An entity with no transform, or whose instance is gone, yields the world origin.
Engine::Vector3 PositionOf(GameEntity entity) {
    return entity.hasTransform() && entity.transform().instance ? entity.transform().instance->position()
                                                                : Engine::Vector3{};
}

/// Moves the object from `from` to `to` as a value tween from 0 to 1; the rest is left to the caller.
Engine::Tween Flight(Engine::Ref<Engine::GameObject> object, Engine::Vector3 from, Engine::Vector3 to, float duration) {
    // The callback keeps its own copies of this reference and of both end points, as it runs after
    // this call has returned.
    const Engine::Ref<Engine::Transform> transform = object->transform();
    return Engine::Tweens::Value(transform, 0.0f, 1.0f, duration,
                                 [transform, from, to](float t) { transform->position(Engine::Lerp(from, to, t)); });
}

} // namespace

RewardCoinsOnEntityDeathSystem::RewardCoinsOnEntityDeathSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Enemy(), GameMatcher::Killed()}))),
      _contexts(contexts) {}

// Checked again because an entity can change between being collected and being handled. The reward
// test also guards the read in Execute.
bool RewardCoinsOnEntityDeathSystem::Filter(GameEntity entity) const {
    return entity.isEnemy() && entity.isKilled() && entity.hasEnemyCoinReward();
}

Engine::Vector3 RewardCoinsOnEntityDeathSystem::CounterPosition(Engine::Vector3 fallback) const {
    MetaContext& meta = _contexts.meta();
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!meta.hasCoinsLabel() || !meta.coinsLabel().value || !camera) {
        // Without a label or camera the coins fly back to the point above the enemy where they
        // started, and their value is still added.
        return fallback;
    }
    // The label's position is taken as a screen point and turned into a world point, whose z is
    // then set to 0 whatever depth the camera gave.
    const Engine::Vector3 screen = meta.coinsLabel().value->position();
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    world.z = 0.0f;
    return world;
}

void RewardCoinsOnEntityDeathSystem::Execute(std::span<const GameEntity> entities) {
    // Coins that land after their run has ended belong to no run: the clock of the run marks it.
    const GameEntity run = _contexts.game().combatClockEntity();
    for (const GameEntity& enemy : entities) {
        const int reward = enemy.enemyCoinReward().value;
        const int moneyPerCoin = _config->moneyPerCoin;
        const CoinDrop drop = SplitCoinReward(reward, moneyPerCoin);
        const Engine::Vector3 start = PositionOf(enemy) + 0.3f * Engine::Up;
        const Engine::Vector3 counter = CounterPosition(start);
        for (int coin = 0; coin < drop.coins; ++coin) {
            Drop(start, counter, moneyPerCoin, run);
        }
        // The rest is added even when it is nothing, so that the counter always hears that the reward is complete.
        const float landing = _config->dropDuration + _config->collectDuration + _config->collectDelay;
        const int rest = drop.rest;
        // With 0.5 seconds to fall, 0.2 to rest and 0.8 to fly, this fires after 1.5 seconds, when
        // the coins are due at the counter.
        Engine::Tweens::DelayedCall(_flights, landing, [this, rest, run] { AddCoins(rest, run); });
    }
}

void RewardCoinsOnEntityDeathSystem::Drop(Engine::Vector3 start, Engine::Vector3 target, int amount, GameEntity run) {
    const float radius = _config->dropCoinsRadius;
    // The landing spot affects looks only, so it draws on the cosmetic source and not on the call
    // that decides ammunition drops.
    const float x = Engine::Random::cosmetic().Range(-radius, radius);
    const float y = Engine::Random::cosmetic().Range(-radius, radius);
    const Engine::Vector3 landing = start + Engine::Vector3{x, y, 0.0f};
    const Engine::Ref<Engine::GameObject> coin = _poolService->Create(_config->coinRewardTemplate, start);
    if (!coin) {
        return;
    }
    const EnemyConfig& config = *_config;
    Flight(coin, start, landing, config.dropDuration)
        .SetEase(config.dropEase)
        .SetOwner(_flights)
        .OnComplete([this, coin, landing, target, amount, run] {
            Engine::Tweens::DelayedCall(_flights, _config->collectDelay, [this, coin, landing, target, amount, run] {
                // The coin may have been destroyed while it rested.
                if (!coin) {
                    return;
                }
                Flight(coin, landing, target, _config->collectDuration)
                    .SetEase(_config->collectEase)
                    .SetOwner(_flights)
                    .OnComplete([this, coin, amount, run] {
                        _poolService->Destroy(coin);
                        AddCoins(amount, run);
                    });
            });
        });
}

void RewardCoinsOnEntityDeathSystem::AddCoins(int amount, GameEntity run) const {
    // A null run means that there was no clock when the enemy's death was handled, and the amount
    // still counts. A run that existed but is no longer enabled has ended, so the amount is
    // discarded.
    if (!run.IsNull() && !run.isEnabled()) {
        return;
    }
    MetaContext& meta = _contexts.meta();
    // Changes a copy and hands it back through Replace, so that the change is announced. With no
    // component yet, the map starts empty and the currency counts from 0.
    std::map<ResourceType, int> values =
        meta.hasRoundResources() ? meta.roundResources().values : std::map<ResourceType, int>{};
    values[ResourceType::SoftCurrency] += amount;
    meta.ReplaceRoundResources(std::move(values));
}

RewardSlingAmmoOnEntityDeathSystem::RewardSlingAmmoOnEntityDeathSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Enemy(), GameMatcher::Killed()}))),
      _contexts(contexts) {}

void RewardSlingAmmoOnEntityDeathSystem::Execute(std::span<const GameEntity> entities) {
    GameContext& game = _contexts.game();
    for (const GameEntity& enemy : entities) {
        // Rolled before the checks, so each enemy uses up one random number whether or not the
        // sling can take a shot.
        const float roll = Engine::Random::Range(0.0f, 100.0f);
        if (!game.hasShurikenCount()) {
            continue;
        }
        // Held by reference, so shots given earlier in this loop count: with a limit of 5 and 4
        // held, one lucky death makes 5 and the next gets nothing.
        ShurikenCountComponent& ammo = game.shurikenCount();
        if (!DropsSlingShot(*_config, roll, ammo.PermanentCount + ammo.OneTimeCount)) {
            continue;
        }
        // In place: the sling's views hear of its ammunition only when a stage begins.
        ++ammo.OneTimeCount;
        const Engine::Vector3 position = PositionOf(enemy);
        const Engine::Ref<Engine::GameObject> shot = _poolService->Create(_config->ammoDropTemplate, position);
        if (!shot) {
            continue;
        }
        // The shot is already counted; the object just sinks a quarter of a unit in 0.8 seconds
        // and returns to the pool.
        Flight(shot, position, position - 0.25f * Engine::Up, 0.8f)
            .SetEase(Engine::Ease::Linear)
            .SetOwner(_drops)
            .OnComplete([this, shot] { _poolService->Destroy(shot); });
    }
}

} // namespace Kelmaro
