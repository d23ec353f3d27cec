#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Task.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

#include <vector>

class Contexts;

namespace Engine {
class GameObject;
}

namespace Kelmaro::Common {
class IObjectPoolService;
} // namespace Kelmaro::Common

namespace Kelmaro {

class AudioService;
class PerksService;
class PlayerConfig;
class SimpleUpgradesService;
class SkillService;

/// The player's attack turn: bullets, one after the other, at the enemy nearest along the ground; then the turn
/// passes on. The turn ends with the run whose clock it was started by.
class PlayerAttackSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit PlayerAttackSystem(Contexts& contexts);

    /// The damage of one bullet against the target: boosted attack, a chance of a critical hit, less its armour.
    int CalculateDamage(GameEntity target);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    GameEntity ChooseTarget();
    Engine::Task<> Shoot(GameEntity clock, GameEntity target);
    Engine::Task<> FireBullet(GameEntity target);
    void Hit(GameEntity target, GameEntity bullet, Engine::Ref<Engine::GameObject> object, Engine::Vector3 aim);

    Contexts& _contexts;
    Engine::Entities::Group<GameEntity>& _liveEnemies;
    /// Owns the running turn and its bullets' flights; a new turn ends one that is somehow still running.
    Engine::Lifetime _turn;
    /// The turn's bullets that have not hit yet.
    std::vector<Engine::Ref<Engine::GameObject>> _inFlight;
    Engine::Injected<PlayerConfig> _config{this};
    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<SkillService> _skillService{this};
    Engine::Injected<SimpleUpgradesService> _upgradesService{this};
    Engine::Injected<PerksService> _perksService{this};
    Engine::Injected<AudioService> _audioService{this};
};

} // namespace Kelmaro
