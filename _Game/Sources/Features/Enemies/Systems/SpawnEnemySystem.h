#pragma once

#include "Engine/Entities/Group.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class EnemyConfig;
class PerksService;

/// Puts a wave's enemies on the enemy spawn points, the first encounter on the rightmost point.
class SpawnEnemySystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit SpawnEnemySystem(Contexts& contexts);

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;
    /// The enemy spawn points in the order encounters take them.
    std::vector<GameEntity> EnemySpawnPoints() const;

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _spawnPoints;
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<PerksService> _perksService{this};
    Engine::Injected<EnemyConfig> _config{this};
};

} // namespace Kelmaro
