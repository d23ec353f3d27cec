#pragma once

#include "Engine/Entities/Group.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Analytics/Services/IAnalyticsService.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

class PlayerConfig;

/// Reports a mission start on every entry into gameplay, once that entry's attempt at the level is counted.
class OnLevelStartedAnalyticsSystem final : public Engine::Entities::IExecuteSystem, public Engine::Injectable {
public:
    explicit OnLevelStartedAnalyticsSystem(Contexts& contexts);
    ~OnLevelStartedAnalyticsSystem() override;

    void Execute() override;

private:
    // The attempt is counted by the fixed step, which may come before or after this frame's pipeline.
    Engine::Entities::Collector<MetaEntity> _entered;
    Engine::Entities::Collector<MetaEntity> _counted;
    bool _waitingForAttempt = false;
    Engine::Injected<IAnalyticsService> _analyticsService{this};
};

/// Reports the end of a mission on entering game over: won, failed, or abandoned by a player still alive.
class OnLevelFinishedAnalyticsSystem final : public EnterGameStateSystem {
public:
    explicit OnLevelFinishedAnalyticsSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

    Engine::Injected<IAnalyticsService> _analyticsService{this};
};

/// Reports a mission step for every enemy killed during a fight.
class OnEnemyKilledAnalyticsSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                           public Engine::Injectable {
public:
    explicit OnEnemyKilledAnalyticsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<IAnalyticsService> _analyticsService{this};
};

/// Gathers, at every skipped item pick, how the fight stood: the enemies killed, the skips so far and what the last
/// enemy has left once this turn's points hit it. No feature builds it, and it sends nothing.
class OnItemSkipAnalyticsSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit OnItemSkipAnalyticsSystem(Contexts& contexts);

    /// The values gathered at the last skip, all as text; none before the first.
    const AnalyticsValues& lastReport() const { return _lastReport; }

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _enemies;
    AnalyticsValues _lastReport;
};

/// Gathers, at every reroll taken during the player's attack, the enemies killed, the last enemy and what rerolls
/// have cost. No feature builds it, and it sends nothing.
class OnRerollAnalyticsSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit OnRerollAnalyticsSystem(Contexts& contexts);

    /// The values gathered at the last reroll that counted, all as text; none before the first.
    const AnalyticsValues& lastReport() const { return _lastReport; }

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _enemies;
    Engine::Injected<PlayerConfig> _playerConfig{this};
    AnalyticsValues _lastReport;
};

} // namespace Kelmaro
