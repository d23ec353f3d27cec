#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Task.h"
#include "_Game/Sources/Core/InjectableFeature.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro {

namespace Common {
class IObjectPoolService;
}
class DungeonsFeatureConfig;
class PlayerConfig;

/// Hands the board's shared helpers the contexts, the pool of on-screen pieces and the player configuration.
class MechanicHelperInitSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit MechanicHelperInitSystem(Contexts& contexts);
    void Initialize() override;

private:
    Contexts& _contexts;
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<Common::IObjectPoolService> _uiPoolService{this, "WorldUI"};
};

/// Scatters currency balls over the box of every ball spawner when a stage's board asks for it, a few each frame.
class AbsorbItemsSpawnSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit AbsorbItemsSpawnSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.isSpawnAbsorbingItemsRequest(); }
    void Execute(std::span<const GameEntity> entities) override;
    Engine::Task<> SpawnBalls();

    Contexts& _contexts;
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<DungeonsFeatureConfig> _dungeonsConfig{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
};

/// The scattering of currency balls over the board, from an earlier design of the stage; no pipeline builds it.
class CellItemsSystem final : public InjectableFeature {
public:
    explicit CellItemsSystem(Contexts& contexts);
};

} // namespace Kelmaro
