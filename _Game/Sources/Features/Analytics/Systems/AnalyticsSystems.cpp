/*
 * Turns changes in the game and meta contexts into analytics values. The level-start, level-end
 * and enemy-kill systems pass theirs to the injected IAnalyticsService, while the skip and reroll
 * systems only keep their latest values in a report that callers can read. Apart from the level
 * end, which runs on entering a game state, the work is driven by collectors that gather changed
 * entities between runs. Much of what is read sits in optional components, so the code tests for a
 * component before reading it and puts a fallback in its place when it is absent.
 */
#include "_Game/Sources/Features/Analytics/Systems/AnalyticsSystems.h"

#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Components/EnemyComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"

#include <algorithm>

namespace Kelmaro {

namespace {

/// The player's health, or 0 when there is no player character with health.
int PlayerHealth(GameContext& game) {
    const GameEntity player = game.playerEntity();
    return player.isEnabled() && player.hasHealth() ? player.health().value : 0;
}

// A type with no entry counts as 0, so callers need not tell "never gained" from "none left".
int AmountIn(const std::map<ResourceType, int>& values, ResourceType type) {
    const auto found = values.find(type);
    return found == values.end() ? 0 : found->second;
}

int SoftCurrencyIn(const std::map<ResourceType, int>& values) {
    return AmountIn(values, ResourceType::SoftCurrency);
}

std::string KilledEnemiesText(GameContext& game) {
    return game.hasKilledEnemies() ? std::to_string(game.killedEnemies().value) : "0";
}

/// The enemy that joined the fight last, or none when there is no enemy.
GameEntity LastEnemy(const Engine::Entities::Group<GameEntity>& enemies) {
    // With no enemies the result is a default GameEntity, so callers must test isEnabled before
    // they read components from it.
    const Engine::Entities::EntityList<GameEntity> all = enemies.GetEntities();
    return all.empty() ? GameEntity() : all.back();
}

// The tests run in this order because each guards the next: a disabled entity is not asked for
// components, and the instance is read only if the component is there. If one fails, the result is
// the text "null".
std::string ObjectNameOf(const GameEntity& entity) {
    const bool hasObject = entity.isEnabled() && entity.hasGameObject() && entity.gameObject().instance;
    return hasObject ? entity.gameObject().instance->name() : "null";
}

} // namespace

// Both collectors must be activated here to gather changes before the first Execute; the
// destructor deactivates them again.
OnLevelStartedAnalyticsSystem::OnLevelStartedAnalyticsSystem(Contexts& contexts)
    : _entered(contexts.meta().CreateCollector(MetaMatcher::GameState())),
      _counted(contexts.meta().CreateCollector(MetaMatcher::CurrentLevelAttempt())) {
    _entered.Activate();
    _counted.Activate();
}

OnLevelStartedAnalyticsSystem::~OnLevelStartedAnalyticsSystem() {
    _entered.Deactivate();
    _counted.Deactivate();
}

// Joins two signals that may arrive in different runs. An entry into gameplay is remembered in
// _waitingForAttempt until a run also sees the attempt counter change. For example, if run 1 sees
// the entry and run 3 the count, the start is reported in run 3; if both come in one run, it is
// reported at once.
void OnLevelStartedAnalyticsSystem::Execute() {
    // The collector only tells that the state changed, so the present value is checked too: a
    // change to any state but Gameplay is not an entry.
    const bool entered = std::ranges::any_of(_entered.collectedEntities(), [](const MetaEntity& entity) {
        return entity.hasGameState() && entity.gameState().current == GameState::Gameplay;
    });
    const bool counted = _counted.count() > 0;
    // Both are cleared on every run, reported or not, after their contents have been read.
    // Otherwise an old count would still be there at the next entry and would report it before its
    // own attempt was counted.
    _entered.ClearCollectedEntities();
    _counted.ClearCollectedEntities();
    _waitingForAttempt = _waitingForAttempt || entered;
    if (_waitingForAttempt && counted) {
        // Reset before reporting, so that further counter changes report nothing until gameplay is
        // entered again.
        _waitingForAttempt = false;
        _analyticsService->OnGameStarted({});
    }
}

OnLevelFinishedAnalyticsSystem::OnLevelFinishedAnalyticsSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::GameOver) {}

void OnLevelFinishedAnalyticsSystem::OnEnter(GameState /*previous*/) {
    MetaContext& meta = _contexts.meta();
    GameContext& game = _contexts.game();
    // A missing game result counts as not won.
    const bool won = meta.hasGameResult() && meta.gameResult().value == GameResult::Success;
    const int health = PlayerHealth(game);
    const std::string killed = game.hasKilledEnemies() ? std::to_string(game.killedEnemies().value) : "99";
    // Adds the soft-currency entries of two maps: 20 in roundRerollExpenses and 50 in
    // roundResources give 70. An absent component or entry adds 0.
    int gold = 0;
    if (meta.hasRoundRerollExpenses()) {
        gold += SoftCurrencyIn(meta.roundRerollExpenses().values);
    }
    if (meta.hasRoundResources()) {
        gold += SoftCurrencyIn(meta.roundResources().values);
    }
    // A level that is not won counts as abandoned while the player has health: lost with 5 health
    // gives true, lost with 0 gives false, and a win gives false whatever the health. Without a
    // player entity the health reads 0, so that loss is not abandoned.
    _analyticsService->OnGameFinished(won, !won && health > 0,
                                      {{"TotalGoldGathered", gold}, {"KilledEnemies", killed}});
}

// Reacts to entities that have both Enemy and Killed, so a killed entity of another kind sends no
// step.
OnEnemyKilledAnalyticsSystem::OnEnemyKilledAnalyticsSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::AllOf({GameMatcher::Enemy(), GameMatcher::Killed()}))),
      _contexts(contexts) {}

void OnEnemyKilledAnalyticsSystem::Execute(std::span<const GameEntity> entities) {
    GameContext& game = _contexts.game();
    // The combat clock's presence marks a running fight; without it the whole batch goes
    // unreported.
    if (!game.hasCombatClock()) {
        return;
    }
    for (const GameEntity& enemy : entities) {
        // An enemy that has no live object is still reported, with an empty name.
        const bool hasObject = enemy.isEnabled() && enemy.hasGameObject() && enemy.gameObject().instance;
        const std::string name = hasObject ? enemy.gameObject().instance->name() : std::string();
        _analyticsService->OnGameStep("EnemyKilled", {{"enemyName", name}, {"playerHP", PlayerHealth(game)}});
    }
}

OnItemSkipAnalyticsSystem::OnItemSkipAnalyticsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ItemSkipCount())),
      _contexts(contexts),
      _enemies(contexts.game().GetGroup(GameMatcher::Enemy())) {}

// The changed entities are ignored because the figures come from the context, so several changes
// in one batch give one report. It replaces the previous one as a whole.
void OnItemSkipAnalyticsSystem::Execute(std::span<const GameEntity> /*entities*/) {
    GameContext& game = _contexts.game();
    const GameEntity enemy = LastEnemy(_enemies);
    std::string healthLeft = "null";
    if (enemy.isEnabled() && enemy.hasHealth()) {
        // Clamped at 0, since points may exceed health: 30 health and 12 points leave "18", while
        // 10 health and 12 points leave "0". Missing points count as 0; without an enemy or its
        // health the text stays "null".
        const int points = game.hasTotalPoints() ? game.totalPoints().value : 0;
        healthLeft = std::to_string(std::max(0, enemy.health().value - points));
    }
    _lastReport = {{"KilledEnemies", KilledEnemiesText(game)},
                   {"SkipCount", std::to_string(game.hasItemSkipCount() ? game.itemSkipCount().value : 0)},
                   {"CurrentEnemy", enemy.isEnabled() ? ObjectNameOf(enemy) : "null"},
                   {"EnemyHealthLeft", healthLeft}};
}

OnRerollAnalyticsSystem::OnRerollAnalyticsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::RerollCount())),
      _contexts(contexts),
      _enemies(contexts.game().GetGroup(GameMatcher::Enemy())) {}

void OnRerollAnalyticsSystem::Execute(std::span<const GameEntity> /*entities*/) {
    GameContext& game = _contexts.game();
    // A reroll outside the player's attack leaves the previous report as it was.
    if (!game.hasCombatClock() || game.combatClock().current != CombatClockState::PlayerAttack) {
        return;
    }
    MetaContext& meta = _contexts.meta();
    const int expenses =
        meta.hasRoundRerollExpenses() ? AmountIn(meta.roundRerollExpenses().values, ResourceType::GameCurrency) : 0;
    _lastReport = {{"KilledEnemies", KilledEnemiesText(game)},
                   {"CurrentEnemy", ObjectNameOf(LastEnemy(_enemies))},
                   {"RerollPrice", std::to_string(_playerConfig->rerollPrice)},
                   {"RerollExpenses", std::to_string(expenses)},
                   {"RerollCount", std::to_string(game.hasRerollCount() ? game.rerollCount().value : 0)}};
}

} // namespace Kelmaro
