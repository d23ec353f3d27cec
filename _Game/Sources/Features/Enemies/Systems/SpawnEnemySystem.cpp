/*
 * Turns each spawn request into pooled enemy objects placed on the scene's enemy spawn points,
 * provided the game is in the gameplay state. Execute pairs encounter i with ordered point i, then
 * finds the entity behind the created object and writes the wave's data on it. That data is the
 * boosted coin reward and a step count of 0, from which the enemy's walking starts.
 */
#include "_Game/Sources/Features/Enemies/Systems/SpawnEnemySystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/Enemies/Services/EnemyRewards.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Perks/Services/PerksService.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

namespace Kelmaro {

SpawnEnemySystem::SpawnEnemySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::SpawnEnemyRequest())),
      _contexts(contexts),
      _spawnPoints(contexts.game().GetGroup(GameMatcher::SpawnPoint())) {}

// Collects usable points and their x positions side by side, so that an index returned by
// EnemySpawnOrder fits both lists. Points for other characters or without a live transform are
// left out, which lets Execute use the transform directly.
std::vector<GameEntity> SpawnEnemySystem::EnemySpawnPoints() const {
    std::vector<GameEntity> points;
    std::vector<float> xs;
    for (const GameEntity& point : _spawnPoints.GetEntities()) {
        if (point.spawnPoint().characterType != CharacterType::Enemy || !point.hasTransform() ||
            !point.transform().instance) {
            continue;
        }
        points.push_back(point);
        xs.push_back(point.transform().instance->position().x);
    }
    std::vector<GameEntity> ordered;
    for (const size_t index : EnemySpawnOrder(xs)) {
        ordered.push_back(points[index]);
    }
    return ordered;
}

void SpawnEnemySystem::Execute(std::span<const GameEntity> entities) {
    MetaContext& meta = _contexts.meta();
    for (const GameEntity& request : entities) {
        // Filter accepts everything, so the state is tested here; a request that arrives outside
        // gameplay is passed over and spawns nothing.
        if (!meta.hasGameState() || meta.gameState().current != GameState::Gameplay ||
            !request.hasSpawnEnemyRequest()) {
            continue;
        }
        // Copied: spawning wakes objects whose processors may touch the context.
        const std::vector<Encounter> encounters = request.spawnEnemyRequest().value;
        const std::vector<GameEntity> points = EnemySpawnPoints();
        if (encounters.size() > points.size()) {
            // Content is checked for this at load; a scene that lacks points still fights the enemies that fit.
            Engine::Log::Error("A wave of {} enemies has only {} enemy spawn points; the rest stay away.",
                               encounters.size(), points.size());
        }
        const float goldBoost = _perksService->GetCurrentUpgradeValue(BoostType::GoldBoost);
        // Stops at the shorter list: 4 encounters on 3 points spawn the first 3.
        for (size_t i = 0; i < encounters.size() && i < points.size(); ++i) {
            const Encounter& encounter = encounters[i];
            const Engine::Vector3 position = points[i].transform().instance->position();
            const Engine::Ref<Engine::GameObject> enemy = _poolService->Create(encounter.enemy, position);
            if (!enemy) {
                // A failed creation leaves its point empty; later encounters keep their own points
                // and do not move up.
                continue;
            }
            enemy->transform()->localScale(_config->enemyTemplateScale);
            const Engine::Ref<GameObjectEntity> bridge = enemy->GetComponent<GameObjectEntity>();
            // A missing bridge yields a default entity, so the one test below covers both that and
            // a bridge whose entity is not enabled.
            const GameEntity entity = bridge ? bridge->Entity() : GameEntity();
            if (!entity.isEnabled()) {
                Engine::Log::Error(enemy.get(), "The enemy \"{}\" has no entity; give its template a GameObjectEntity.",
                                   enemy->name());
                continue;
            }
            // The boost is worked into the stored amount at spawn, so an upgrade gained later does
            // not change this enemy's reward.
            entity.ReplaceEnemyCoinReward(BoostedCoinReward(goldBoost, encounter.coinReward));
            entity.ReplaceStepsDone(0);
        }
    }
}

} // namespace Kelmaro
