#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class EnemyConfig;

/// Sends a dead enemy's soft currency to the coin counter as flying coins, and adds it to the run's resources as
/// each coin lands.
class RewardCoinsOnEntityDeathSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                             public Engine::Injectable {
public:
    explicit RewardCoinsOnEntityDeathSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;
    /// Where the coins fly to: the coin counter on screen, seen in the world.
    Engine::Vector3 CounterPosition(Engine::Vector3 fallback) const;
    void Drop(Engine::Vector3 start, Engine::Vector3 target, int amount, GameEntity run);
    void AddCoins(int amount, GameEntity run) const;

    Contexts& _contexts;
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<EnemyConfig> _config{this};
    /// Owns the flights and the delayed additions, which end with this system.
    Engine::Lifetime _flights;
};

/// Now and then gives the sling one more shot for the stage when an enemy dies, and shows it falling from the body.
class RewardSlingAmmoOnEntityDeathSystem final : public Engine::Entities::ReactiveSystem<GameEntity>,
                                                 public Engine::Injectable {
public:
    explicit RewardSlingAmmoOnEntityDeathSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isEnemy() && entity.isKilled(); }
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<EnemyConfig> _config{this};
    Engine::Lifetime _drops;
};

} // namespace Kelmaro
