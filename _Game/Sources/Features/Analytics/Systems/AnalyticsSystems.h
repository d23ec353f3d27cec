#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Analytics/Services/IAnalyticsService.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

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

} // namespace Kelmaro
