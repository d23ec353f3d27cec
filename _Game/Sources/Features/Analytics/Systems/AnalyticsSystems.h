#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Analytics/Services/IAnalyticsService.h"
#include "_Game/Sources/Features/GameState/Systems/EnterGameStateSystem.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

class Contexts;

namespace Kelmaro {

/// Reports a mission start on every entry into gameplay.
class OnLevelStartedAnalyticsSystem final : public EnterGameStateSystem {
public:
    explicit OnLevelStartedAnalyticsSystem(Contexts& contexts);

private:
    void OnEnter(GameState previous) override;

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
