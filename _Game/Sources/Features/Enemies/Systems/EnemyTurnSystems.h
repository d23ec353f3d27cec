#pragma once

#include "Engine/Entities/Group.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Routines/Task.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockState.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

#include <vector>

class Contexts;

namespace Kelmaro::Common {
class IObjectPoolService;
}

namespace Kelmaro {

class AudioService;
class EnemyConfig;

/// One turn of the live enemies, taken one after the other from the nearest to the player, started when the clock
/// enters its state and ended by moving the clock on.
class EnemyTurnSystem : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    EnemyTurnSystem(Contexts& contexts, CombatClockState state);

    /// The live enemies, nearest to the player first; equal distances keep their order.
    std::vector<GameEntity> TurnOrder() const;

protected:
    /// What one enemy does in the turn; it returns once the enemy is done.
    virtual Engine::Task<> Act(GameEntity enemy, GameEntity clock) = 0;
    /// Whether the run whose clock this is still goes on.
    static bool RunGoesOn(GameEntity clock) { return clock.isEnabled(); }

    Contexts& _contexts;
    Engine::Injected<EnemyConfig> _config{this};
    /// Owns the turns and their tweens; a new run renews it, so nothing of an old run reaches the new one.
    Engine::Lifetime _turns;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;
    Engine::Task<> Turn(std::vector<GameEntity> enemies, GameEntity clock);

    CombatClockState _state;
    Engine::Entities::Group<GameEntity>& _enemies;
    GameEntity _lastClock;
};

/// Walks the enemies that still have steps to go towards the player.
class MoveEnemySystem final : public EnemyTurnSystem {
public:
    explicit MoveEnemySystem(Contexts& contexts);

private:
    Engine::Task<> Act(GameEntity enemy, GameEntity clock) override;
};

/// Lets each enemy strike the player, in place or with a bullet; the player may dodge.
class EnemyAttackSystem final : public EnemyTurnSystem {
public:
    explicit EnemyAttackSystem(Contexts& contexts);

    /// The damage a strike of `damage` deals through `armor`: never below 0.
    static int DamageThroughArmor(int damage, int armor);

private:
    Engine::Task<> Act(GameEntity enemy, GameEntity clock) override;
    Engine::Task<> MeleeStrike(GameEntity enemy, int damage, GameEntity clock);
    Engine::Task<> RangedStrike(GameEntity enemy, int damage, GameEntity clock);
    /// Tests the player's evasion; a dodge marks the enemy's missed attack.
    bool Dodged(GameEntity player, GameEntity enemy) const;
    void Hit(GameEntity player, GameEntity enemy, int damage) const;

    Engine::Injected<Common::IObjectPoolService> _poolService{this};
    Engine::Injected<AudioService> _audioService{this};
};

} // namespace Kelmaro
