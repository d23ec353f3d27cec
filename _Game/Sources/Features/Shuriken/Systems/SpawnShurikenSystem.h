#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class ShurikenConfig;
class SkillService;

/// Puts a fresh shuriken in the sling whenever the clock waits for a throw, as big as the run's items make it.
class SpawnShurikenSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit SpawnShurikenSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<ShurikenConfig> _config{this};
    Engine::Injected<SkillService> _skillService{this};
};

} // namespace Kelmaro
