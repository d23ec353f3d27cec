#pragma once

#include "Engine/Entities/Systems.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"

class Contexts;

namespace Kelmaro {

/// Marks a character whose health has run out as killed, and counts each enemy death once.
class KillEntitySystem final : public Engine::Entities::ReactiveSystem<GameEntity> {
public:
    explicit KillEntitySystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> entities) override;

    Contexts& _contexts;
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
