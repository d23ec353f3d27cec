#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

class Contexts;

namespace Kelmaro {

class AudioService;
class GameStateService;
class IAdService;
class PlayerConfig;

/// Applies each damage request to its target's health, kept between 0 and the maximum, and shows the hurt or the death.
class TakeDamageSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit TakeDamageSystem(Contexts& contexts);

    /// The health after `amount` is dealt: never below 0 nor above `maxHealth`.
    static int HealthAfter(int health, int maxHealth, int amount);

private:
    bool Filter(GameEntity /*entity*/) const override { return true; }
    void Execute(std::span<const GameEntity> entities) override;
    void Apply(GameEntity target, int amount);

    Contexts& _contexts;
    Engine::Injected<PlayerConfig> _playerConfig{this};
    Engine::Injected<AudioService> _audioService{this};
    /// Owns the delayed marks of the player's death, which end with this system.
    Engine::Lifetime _deaths;
};

/// Marks a character whose health has run out as killed, and counts each enemy death once.
class KillEntitySystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit KillEntitySystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
};

/// Ends the run, or offers the one revive, once the player character is dead.
class LoseByDeathSystem final : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
public:
    explicit LoseByDeathSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<GameStateService> _gameStateService{this};
    Engine::Injected<IAdService> _adService{this};
};

/// Tells the player's animator how hurt the character is, from 0 at full health to 1 at none.
class SetPlayerHurtAmountSystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit SetPlayerHurtAmountSystem(Contexts& contexts);

    static float HurtAmount(int health, int maxHealth);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;
};

} // namespace Kelmaro
